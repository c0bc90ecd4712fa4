/*
 * Swallows the organisms the blob reaches. Small organisms are swallowed first: each kind's effect
 * comes from a table, then its sound plays and the organism goes to a digest slot. After each
 * small organism, once no greens are left, the level ends: the last level shows the win screen,
 * and any other switches to the level-complete screen and stops play. Black organisms are
 * swallowed only while power lasts.
 */
#include <array>
#include <climits>

#include "game/rules/rules.h"
#include "game/world/blob_distance.h"
#include "game/world/health.h"
#include "game/world/numbers.h"

namespace {

// What swallowing a small organism of each kind gives.
struct SwallowEffect {
  int16_t WorldState::*field;  // what it changes
  int change;
  int ceiling;  // the field never rises above it
  SoundEffect sound;
  int16_t soundHoldTicks;
};

constexpr int kNoCeiling = INT_MAX;  // the 16-bit range check still applies

// By kind, green (1) to light blue (5).
constexpr std::array<SwallowEffect, 5> kSwallowEffects = {{
    {&WorldState::greensLeft, -1, kNoCeiling, SoundEffect::Pop1, 5},
    {&WorldState::speedTicks, 200, kNoCeiling, SoundEffect::Speed, 8},
    {&WorldState::shieldTicks, 200, kNoCeiling, SoundEffect::Shield, 8},
    {&WorldState::powerTicks, 200, kNoCeiling, SoundEffect::Power, 8},
    {&WorldState::health, 90, kFullHealth, SoundEffect::Health, 8},
}};

constexpr SoundEffect kBlackSwallowSound = SoundEffect::Pop2;
constexpr int16_t kBlackSwallowHoldTicks = 5;
constexpr int16_t kWinHoldTicks = 10;
constexpr int16_t kLevelCompleteHoldTicks = 8;
constexpr int kReachShortOfRadius = 10;

// The lowest free digest slot takes the organism; with none free it is gone unseen.
void HandToSlot(WorldState& world, int16_t x, int16_t y, int16_t size, int16_t kind) {
  for (int s = 0; s < kSwallowedSlots; ++s) {
    if (world.swallowedKind[s] == kEmpty) {
      world.swallowedX[s] = x;
      world.swallowedY[s] = y;
      world.swallowedSize[s] = size;
      world.swallowedKind[s] = kind;
      return;
    }
  }
}

}  // namespace

void Rules::SwallowOrganisms() {
  auto withinReach = [this](int16_t x, int16_t y, int16_t size) {
    // Reach counts the organism's half-size on top of the blob's radius less 10; with size 20 and
    // radius 40, anything nearer than 40 is swallowed.
    return size / 2.0 + (world.blobRadius - kReachShortOfRadius) > DistanceToBlob(world, x, y);
  };

  for (int i = 0; i < kSmallSlots; ++i) {
    if (world.smallKind[i] == kEmpty || !withinReach(world.smallX[i], world.smallY[i], world.smallSize[i])) continue;
    // The table is indexed from green, and at() throws std::out_of_range for any kind outside the
    // five.
    const SwallowEffect& effect = kSwallowEffects.at(world.smallKind[i] - kGreen);
    int16_t& field = world.*effect.field;
    int changed = field + effect.change;
    // The ceiling is applied before narrowing; a health of full less 30 gains only 30, not 90.
    if (changed > effect.ceiling) changed = effect.ceiling;
    field = Narrow16(changed);
    PlaySoundEffect(effect.sound);
    world.soundHoldTicks = effect.soundHoldTicks;

    HandToSlot(world, world.smallX[i], world.smallY[i], world.smallSize[i], world.smallKind[i]);
    world.smallKind[i] = kEmpty;

    // Checked after every small organism once the greens are gone.
    if (world.greensLeft == 0) {
      if (world.level == kLastLevel) {
        ShowWinScreen();
        PlaySoundEffect(SoundEffect::Win);
        world.soundHoldTicks = kWinHoldTicks;
      } else {
        state.screen = Screen::LevelComplete;
        world.playing = false;
        PlaySoundEffect(SoundEffect::Win);
        world.soundHoldTicks = kLevelCompleteHoldTicks;
      }
    }
  }

  for (int j = 0; j < kBlackSlots; ++j) {
    // A black organism is never swallowed while powerTicks is 0 or below, however near it is.
    if (world.blackAlive[j] == kEmpty || world.powerTicks <= 0 ||
        !withinReach(world.blackX[j], world.blackY[j], world.blackSize[j])) {
      continue;
    }
    world.blackAlive[j] = kEmpty;
    PlaySoundEffect(kBlackSwallowSound);
    world.soundHoldTicks = kBlackSwallowHoldTicks;
    HandToSlot(world, world.blackX[j], world.blackY[j], world.blackSize[j], kBlack);
  }
}
