#include "game/eating/eat_timeline.h"
#include "game/eating/outline.h"
#include "game/rules/rules.h"
#include "game/world/numbers.h"
#include "game/world/ring.h"

namespace {

constexpr int16_t kSpeedBoostTicks = 40;  // from here on the speed power-up gives its full boost
constexpr double kFullBoost = 16.0;
constexpr int kReachGrowth = 6;
constexpr double kReachStepDivisor = 3.5;
constexpr int kPullShrink = 8;
constexpr int kArmHalfWidth = 6;
constexpr int kArmSlope = 9;  // the arm's sides fall 9 pixels per point

// The arm is a spike around point p whose sides never dip below the rest outline.
void ShapeArm(WorldState& world, RandomGenerator& random, int p) {
  for (int k = 1; k <= kArmHalfWidth; ++k) {
    for (const int i : {WrapRing(p + k), WrapRing(p - k)}) {
      world.ringRadius[i] = Narrow16(world.ringRadius[p] - kArmSlope * k);
      if (world.ringRadius[i] < world.restRadius[i]) world.ringRadius[i] = JitteredRest(world, random, i);
    }
  }
}

// The arm is longer than the blob's radius: time to pull the body after it.
bool ArmIsLong(const WorldState& world, int p) { return world.ringRadius[p] > world.blobRadius + world.restRadius[p]; }

}  // namespace

void Rules::DriveBlob() {
  if (EatRunsByItself(world.eatTimer)) AdvanceEat();
  world.crawlBoost = world.speedTicks >= kSpeedBoostTicks ? kFullBoost : world.speedTicks / 5.0;
  if (world.directionCount == 0) return;  // the outline keeps its shape

  if (world.directionCount == 2) EatStep();
  if (world.directionCount == 1) CrawlStep();
  if (world.directionCount == 2 && world.eatDirection >= 0 && world.eatDirection < kDirections) {
    RelaxOutside(world, world.directionPoint[world.eatDirection], kGatherHalfWidth);
  }
  if (world.leadPoint != -1 && world.directionCount != 2) RelaxOutside(world, world.leadPoint, kArmHalfWidth);

  // While a direction is held the outline shimmers instead of wobbling.
  for (float& bulge : world.ringBulge) bulge = static_cast<float>(state.random.Rnd() * (world.blobRadius / 25.0));
}

// One direction held: reach out with an arm, then pull the body after it.
void Rules::CrawlStep() {
  const int p = world.leadPoint;
  if (world.previousDirection != world.lastDirection) world.reaching = true;

  if (world.reaching) {
    // An arm still longer than the blob's radius (a crawl that switched away
    // and back) is only pulled in: grown as well, it would stretch without end
    // under the speed power-up when the player switches directions every tick.
    if (!ArmIsLong(world, p)) {
      world.ringRadius[p] = Round16(world.ringRadius[p] + kReachGrowth + world.crawlBoost);
    }
    MoveCentre(world, kReachStepDivisor);
    ShapeArm(world, state.random, p);
    if (ArmIsLong(world, p)) {
      world.reaching = false;
      // A squish that falls while another sound holds is lost, not deferred.
      if (world.soundHoldTicks == 0) {
        world.squishCount = static_cast<int16_t>(world.squishCount + 1);
        if (world.squishCount > 1) {
          PlaySoundEffect(SoundEffect::Squish1);
          world.squishCount = 0;
        } else {
          PlaySoundEffect(SoundEffect::Squish0);
        }
        world.soundHoldTicks = kSquishHoldTicks;
      }
    }
  }

  if (!world.reaching) {
    MoveCentre(world, 1.0);
    if (world.ringRadius[p] > world.restRadius[p]) world.ringRadius[p] = Narrow16(world.ringRadius[p] - kPullShrink);
    if (world.ringRadius[p] <= world.blobRadius / 2.0 + world.restRadius[p]) world.reaching = true;
    ShapeArm(world, state.random, p);
  }
}
