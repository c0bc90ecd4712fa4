#include "game/rules/rules.h"
#include "game/eating/eat_timeline.h"
#include "game/world/blob_distance.h"
#include "game/world/field.h"
#include "game/world/numbers.h"

namespace {

constexpr double kSmallSlowDown = 1;  // speed lost at an edge by a fast small organism
constexpr double kBlackSlowDown = 2;
constexpr double kFastAtEdge = 3.5;  // only speeds above this lose any at an edge
constexpr double kSmallFleeTopSpeed = 5;
constexpr double kBlackTopSpeed = 6;
constexpr int kDentsPerTouch = 8;
constexpr double kDentDepth = 18;
constexpr int16_t kHurtSoundGapTicks = 7;
constexpr int16_t kHitGapTicks = 8;
constexpr int16_t kHitDamage = 100;

// One axis of one organism: forward, bouncing at the far edge, then back,
// bouncing at 0. An organism turned at the far edge moves back in the same tick.
void MoveAxis(int16_t& position, int16_t& direction, double& speed, int edge, double slowDown) {
  if (direction == 1) {
    position = Round16(position + speed);
    if (position > edge) {
      direction = -1;
      if (speed > kFastAtEdge) speed -= slowDown;
    }
  }
  if (direction == -1) {
    position = Round16(position - speed);
    if (position < 0) {
      direction = 1;
      if (speed > kFastAtEdge) speed -= slowDown;
    }
  }
}

// Per axis, heads away from the blob; level with it, keeps its course.
void TurnAway(int16_t x, int16_t y, int16_t blobX, int16_t blobY, int16_t& dirX, int16_t& dirY) {
  if (blobX < x) dirX = 1;
  if (x < blobX) dirX = -1;
  if (blobY < y) dirY = 1;
  if (y < blobY) dirY = -1;
}

}  // namespace

void Rules::MoveOrganisms() {
  for (int i = 0; i < kSmallSlots; ++i) {
    if (world.smallKind[i] == kEmpty) continue;
    const int16_t d = DistanceToBlob(world, world.smallX[i], world.smallY[i]);
    // Flee.
    if (world.smallSize[i] / 2.0 + world.blobRadius > d && world.eatTimer < kLungeCatchTick) {
      TurnAway(world.smallX[i], world.smallY[i], world.blobX, world.blobY, world.smallDirX[i], world.smallDirY[i]);
      world.smallSpeedX[i] += 1;
      world.smallSpeedY[i] += 1;
      if (world.smallSpeedX[i] > kSmallFleeTopSpeed) world.smallSpeedX[i] = kSmallFleeTopSpeed;
      if (world.smallSpeedY[i] > kSmallFleeTopSpeed) world.smallSpeedY[i] = kSmallFleeTopSpeed;
    }
    MoveAxis(world.smallX[i], world.smallDirX[i], world.smallSpeedX[i], kFieldWidth, kSmallSlowDown);
    MoveAxis(world.smallY[i], world.smallDirY[i], world.smallSpeedY[i], kFieldHeight, kSmallSlowDown);
  }

  for (int j = 0; j < kBlackSlots; ++j) {
    if (world.blackAlive[j] != kPresent) continue;
    const int16_t d = DistanceToBlob(world, world.blackX[j], world.blackY[j]);
    if (world.blackSpeedX[j] > kBlackTopSpeed) world.blackSpeedX[j] = kBlackTopSpeed;
    if (world.blackSpeedY[j] > kBlackTopSpeed) world.blackSpeedY[j] = kBlackTopSpeed;
    // Touch.
    if (world.blackSize[j] / 2.5 + world.blobRadius > d) {
      const bool shielded = world.shieldTicks > 0;
      const bool powered = world.powerTicks > 0;
      // Bounce away, unless the powered blob is lunging to eat it.
      if (!powered || world.eatTimer < kLungeCatchTick) {
        TurnAway(world.blackX[j], world.blackY[j], world.blobX, world.blobY, world.blackDirX[j], world.blackDirY[j]);
      }
      if (world.hurtSoundCooldown < 1 && !shielded && !powered) {
        PlaySoundEffect(SoundEffect::Die);
        world.hurtSoundCooldown = kHurtSoundGapTicks;
      }
      if (!powered) {
        world.blackSpeedX[j] += 1;
        world.blackSpeedY[j] += 1;
      }
      // Dents: each copies another point's bulge and adds to it.
      if (!shielded && !powered) {
        for (int dent = 0; dent < kDentsPerTouch; ++dent) {
          const double depth = kDentDepth * state.random.Rnd();
          const int16_t target = Round16((kRingPoints - 1) * state.random.Rnd());
          const int16_t source = Round16((kRingPoints - 1) * state.random.Rnd());
          world.ringBulge[target] = static_cast<float>(depth + world.ringBulge[source]);
        }
      }
      if (world.hitCooldown < 1 && !shielded && !powered) {
        world.hitCooldown = kHitGapTicks;
        world.health = Narrow16(world.health - kHitDamage);
      }
    }
    MoveAxis(world.blackX[j], world.blackDirX[j], world.blackSpeedX[j], kFieldWidth, kBlackSlowDown);
    MoveAxis(world.blackY[j], world.blackDirY[j], world.blackSpeedY[j], kFieldHeight, kBlackSlowDown);
  }
}
