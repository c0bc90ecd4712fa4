#include <array>

#include "game/eating/eat_timeline.h"
#include "game/eating/outline.h"
#include "game/input/flanking.h"
#include "game/rules/rules.h"
#include "game/world/numbers.h"
#include "game/world/ring.h"

namespace {

// An eat toward each move direction (0 up ... 7 up-left): the eat's ring
// direction and the lunge's step.
struct EatMove {
  int16_t eatDirection;  // ring direction
  int16_t lungeX;
  int16_t lungeY;
};

constexpr std::array<EatMove, kDirections> kEatMoves = {{
    {6, 0, -8},   // up
    {7, 6, -6},   // up-right
    {0, 8, 0},    // right
    {1, 6, 6},    // down-right
    {2, 0, 8},    // down
    {3, -6, 6},   // down-left
    {4, -8, 0},   // left
    {5, -6, -6},  // up-left
}};

constexpr double kGatherStepDivisor = 2.5;
constexpr int kGatherThreshold = 5;
constexpr int kOpenHalfWidth = 13;
constexpr double kOpenStepDivisor = 1.5;
constexpr int kOpenThreshold = 0;
constexpr int kMouthShrink = 4;
constexpr int kMouthSlope = 9;  // the mouth's sides rise 9 pixels per point
constexpr int kLipHalfWidth = 7;
constexpr int kLipSlope = 2;
constexpr int kSnapGrowth = 18;
constexpr int kSnapLimit = 6;

// The mouth is a V around point c whose sides never stand out beyond the rest outline.
void ShapeMouth(WorldState& world, RandomGenerator& random, int c, int halfWidth) {
  for (int k = 1; k <= halfWidth; ++k) {
    for (const int i : {WrapRing(c + k), WrapRing(c - k)}) {
      world.ringRadius[i] = Narrow16(world.ringRadius[c] + kMouthSlope * k);
      if (world.ringRadius[i] > world.restRadius[i]) world.ringRadius[i] = JitteredRest(world, random, i);
    }
  }
}

}  // namespace

// Two directions held: the first ticks of an eat, while the pair is held.
void Rules::EatStep() {
  if (world.eatTimer < kEatCommitTick) {
    world.eatDirection = -1;
    const int flanked = FlankedDirection(world.firstDirection, world.secondDirection);
    if (flanked >= 0) {
      const EatMove& eat = kEatMoves[flanked];
      world.eatDirection = eat.eatDirection;
      world.moveX = eat.lungeX;
      world.moveY = eat.lungeY;
    }
  }
  if (world.eatDirection != -1) {
    world.eatTimer = static_cast<int16_t>(world.eatTimer + 1);
    OpeningTick(kGatherHalfWidth, kGatherStepDivisor, kGatherThreshold);
  }
}

// The mouth point sinks toward the centre, and through it, as the blob creeps on.
void Rules::OpeningTick(int halfWidth, double stepDivisor, int threshold) {
  const int c = world.directionPoint.at(world.eatDirection);
  if (world.ringRadius[c] <= threshold) {
    world.eatTimer = kMouthOpenTick;
    PlaySoundEffect(SoundEffect::Squish2);
    world.soundHoldTicks = kSquishHoldTicks;
    return;
  }
  if (world.ringRadius[c] > world.restRadius[c]) world.ringRadius[c] = world.restRadius[c];
  world.ringRadius[c] = Narrow16(world.ringRadius[c] - kMouthShrink);
  ShapeMouth(world, state.random, c, halfWidth);
  MoveCentre(world, stepDivisor);
}

void Rules::AdvanceEat() {
  const int c = world.directionPoint.at(world.eatDirection);
  world.eatTimer = static_cast<int16_t>(world.eatTimer + 1);

  if (world.eatTimer < kLungeTick) {
    OpeningTick(kOpenHalfWidth, kOpenStepDivisor, kOpenThreshold);
  } else {
    for (int k = 1; k <= kLipHalfWidth; ++k) {
      for (const int i : {WrapRing(c + k), WrapRing(c - k)}) {
        world.ringRadius[i] = world.eatTimer >= kSwallowTick ? world.restRadius[i]
                                                               : Narrow16(world.ringRadius[c] + kLipSlope * k);
      }
    }
    if (world.eatTimer >= kSwallowTick) {
      world.eatTimer = 0;
      SwallowOrganisms();
    } else {
      MoveCentre(world, 1.0);
      if (world.eatTimer > kSnapTick) world.ringRadius[c] = Narrow16(world.ringRadius[c] + kSnapGrowth);
      if (world.ringRadius[c] > world.restRadius[c] + kSnapLimit) world.ringRadius[c] = world.restRadius[c];
    }
  }

  RelaxOutside(world, c, kOpenHalfWidth);
}
