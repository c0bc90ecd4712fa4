/*
 * Fills a level's organism slots from its table row. It first clears the swallowed slots and
 * re-seeds, then draws each small and each black organism's place, size, kind, direction and speed
 * in a fixed order of Rnd calls, so the same seed gives the same layout. Every slot beyond the
 * row's counts is marked empty.
 */
#include <array>
#include <utility>

#include "game/rules/rules.h"
#include "game/world/field.h"
#include "game/world/health.h"
#include "game/world/numbers.h"

namespace {

constexpr int kSmallDirectionRetries = 3;
constexpr int kBlackDirectionRetries = 5;

// -1, 0 or +1 with chances 1/4, 1/2, 1/4.
int16_t RandomDirection(RandomGenerator& random) { return Round16(2 * random.Rnd() - 1); }

// Draws x before y, and this order fixes which random number each axis receives.
void DrawDirections(RandomGenerator& random, int16_t& dirX, int16_t& dirY) {
  dirX = RandomDirection(random);
  dirY = RandomDirection(random);
}

// Slots fill red first, then blue, yellow and light blue; the rest are green.
int16_t KindOfSlot(int slot, int redCount, int blueCount, int yellowCount, int lightBlueCount) {
  const std::array<std::pair<OrganismKind, int>, 4> colours = {
      {{kRed, redCount}, {kBlue, blueCount}, {kYellow, yellowCount}, {kLightBlue, lightBlueCount}}};
  int firstOfNext = 0;
  // Running totals mark where each colour ends. For level 3 (red 1, blue 1, yellow 1, light blue
  // 3), slot 0 is red, 1 is blue, 2 is yellow, 3 to 5 are light blue, and slot 6 onward is green.
  for (const auto& [kind, count] : colours) {
    firstOfNext += count;
    if (slot < firstOfNext) return kind;
  }
  return kGreen;
}

}  // namespace

void Rules::SpawnLevel() {
  // A level outside 1..kLastLevel spawns nothing and leaves the previous organisms as they were.
  if (world.level < 1 || world.level > kLastLevel) return;
  SpawnOrganisms(kLevelTable[world.level - 1]);
}

void Rules::SpawnOrganisms(const LevelRow& level) {
  const auto [smallBaseSize, blackBaseSize, smallCount, blackCount, redCount, blueCount, yellowCount, lightBlueCount] =
      level;
  for (int s = 0; s < kSwallowedSlots; ++s) {
    world.swallowedX[s] = 0;
    world.swallowedY[s] = 0;
    world.swallowedSize[s] = 0;
    world.swallowedKind[s] = kEmpty;
  }

  // Level 1, for example, has 10 small organisms of which 1 is light blue, so 9 greens are left.
  world.greensLeft = Narrow16(smallCount - redCount - blueCount - yellowCount - lightBlueCount);

  state.random.Randomize(seeds_);

  world.smallKind.fill(kEmpty);
  world.blackAlive.fill(kEmpty);

  // smallCount must not exceed kSmallSlots and blackCount must not exceed kBlackSlots; the table's
  // largest counts, 43 and 19, fill them exactly.
  for (int i = 0; i < smallCount; ++i) {
    world.smallX[i] = Round16(kFieldWidth * state.random.Rnd());
    world.smallY[i] = Round16(kFieldHeight * state.random.Rnd());
    world.smallSize[i] = Round16(10 * state.random.Rnd() + smallBaseSize);
    world.smallKind[i] = KindOfSlot(i, redCount, blueCount, yellowCount, lightBlueCount);
    DrawDirections(state.random, world.smallDirX[i], world.smallDirY[i]);
    // Starting speeds lie in [1, 4) for small organisms and in [2, 5) for black ones.
    world.smallSpeedX[i] = 3 * state.random.Rnd() + 1;
    world.smallSpeedY[i] = 3 * state.random.Rnd() + 1;
    // Small organisms always move: a few more tries, then to the right.
    for (int retry = 0; retry < kSmallDirectionRetries; ++retry) {
      // Once a direction is non-zero, the remaining retries draw nothing, so how many Rnd calls
      // are used depends on the earlier draws.
      if (world.smallDirX[i] == 0 && world.smallDirY[i] == 0) {
        DrawDirections(state.random, world.smallDirX[i], world.smallDirY[i]);
      }
    }
    if (world.smallDirX[i] == 0 && world.smallDirY[i] == 0) world.smallDirX[i] = 1;
  }

  for (int j = 0; j < blackCount; ++j) {
    world.blackX[j] = Round16(kFieldWidth * state.random.Rnd());
    world.blackY[j] = Round16(kFieldHeight * state.random.Rnd());
    world.blackSize[j] = Round16(15 * state.random.Rnd() + blackBaseSize);
    world.blackAlive[j] = kPresent;
    DrawDirections(state.random, world.blackDirX[j], world.blackDirY[j]);
    world.blackSpeedX[j] = 3 * state.random.Rnd() + 2;
    world.blackSpeedY[j] = 3 * state.random.Rnd() + 2;
    // A black organism may, rarely, stay put until it first touches the blob.
    for (int retry = 0; retry < kBlackDirectionRetries; ++retry) {
      // Each draw leaves both axes at 0 with chance 1/4. With the first draw and 5 retries, a
      // black organism stays put with chance (1/4)^6, or 1 in 4096.
      if (world.blackDirX[j] == 0 && world.blackDirY[j] == 0) {
        DrawDirections(state.random, world.blackDirX[j], world.blackDirY[j]);
      }
    }
  }

  // Overrides the value set at level set-up, so the grace period counts from the moment of
  // placement.
  world.hitCooldown = kHitGraceTicks;
}
