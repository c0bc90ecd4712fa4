/*
 * Puts the blob back in the middle at full health, clears every eat, power-up and input memory,
 * and draws a fresh outline. Organisms are placed by the spawn code. displayedHealth is left
 * alone, and the bar catches up on its own.
 */
#include "game/rules/rules.h"
#include "game/world/field.h"
#include "game/world/health.h"
#include "game/world/numbers.h"

namespace {
constexpr int16_t kBlobRadius = 50;
}  // namespace

void Rules::SetUpLevel() {
  world.crawlBoost = 0.0;
  world.eatTimer = 0;
  world.speedTicks = 0;
  world.shieldTicks = 0;
  world.powerTicks = 0;
  world.hitCooldown = kHitGraceTicks;
  world.screenDelay = 0;
  world.health = kFullHealth;
  world.squishCount = 0;
  world.leadPoint = -1;
  // Re-seeded before the outline is drawn, so the radii below depend only on the new seed.
  state.random.Randomize(seeds_);
  world.previousDirection = -1;
  world.lastDirection = -1;
  world.reaching = true;
  for (int d = 0; d < kDirections; ++d) world.directionPoint[d] = static_cast<int16_t>(10 * d);

  // The blob starts in the middle of the field.
  world.blobX = kFieldWidth / 2;
  world.blobY = kFieldHeight / 2;
  world.blobRadius = kBlobRadius;

  // A fresh, nearly round outline: each radius 50, 51 or 52.
  for (int i = 0; i < kRingPoints; ++i) {
    world.ringBulge[i] = 0.0f;
    world.ringRadius[i] = Round16(2.0 * state.random.Rnd() + world.blobRadius);
    world.restRadius[i] = Round16(2.0 * state.random.Rnd() + world.blobRadius);
    world.ringAngle[i] = static_cast<float>(i * (360.0 / kRingPoints));
  }
  world.wobblePoint = 0;
  world.wobbleTimer = 0;
}
