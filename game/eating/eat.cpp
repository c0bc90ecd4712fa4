#include <array>

#include "game/eating/outline.h"
#include "game/shell/form1.h"
#include "game/world/numbers.h"
#include "game/world/ring.h"

namespace {

// Two held move directions that flank a third, and the eat toward it.
struct EatPair {
  int16_t heldA;
  int16_t heldB;
  int16_t eatDirection;  // ring direction
  int16_t lungeX;
  int16_t lungeY;
};

constexpr std::array<EatPair, 8> kEatPairs = {{
    {7, 1, 6, 0, -8},   // up-left and up-right: up
    {0, 2, 7, 6, -6},   // up and right: up-right
    {1, 3, 0, 8, 0},    // up-right and down-right: right
    {2, 4, 1, 6, 6},    // right and down: down-right
    {3, 5, 2, 0, 8},    // down-right and down-left: down
    {4, 6, 3, -6, 6},   // down and left: down-left
    {5, 7, 4, -8, 0},   // down-left and up-left: left
    {6, 0, 5, -6, -6},  // left and up: up-left
}};

constexpr int16_t kCommitTicks = 5;  // from here on the eat runs by itself
constexpr double kGatherStepDivisor = 2.5;
constexpr int kGatherThreshold = 5;
constexpr int kOpenHalfWidth = 13;
constexpr double kOpenStepDivisor = 1.5;
constexpr int kOpenThreshold = 0;
constexpr int16_t kJumpTimer = 26;  // the mouth is open: straight on to the lunge
constexpr int16_t kLungeTimer = 25;
constexpr int16_t kSnapTimer = 28;  // after this the mouth closes
constexpr int16_t kSwallowTimer = 32;
constexpr int kMouthShrink = 4;
constexpr int kMouthSlope = 9;  // the mouth's sides rise 9 pixels per point
constexpr int kLipHalfWidth = 7;
constexpr int kLipSlope = 2;
constexpr int kSnapGrowth = 18;
constexpr int kSnapLimit = 6;

const EatPair* FindEatPair(int16_t a, int16_t b) {
  for (const EatPair& pair : kEatPairs) {
    if ((pair.heldA == a && pair.heldB == b) || (pair.heldA == b && pair.heldB == a)) return &pair;
  }
  return nullptr;
}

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
void Form1::EatStep() {
  if (world.eatTimer < kCommitTicks) {
    world.eatDirection = -1;
    if (const EatPair* pair = FindEatPair(world.firstDirection, world.secondDirection)) {
      world.eatDirection = pair->eatDirection;
      world.moveX = pair->lungeX;
      world.moveY = pair->lungeY;
    }
  }
  if (world.eatDirection != -1) {
    world.eatTimer = static_cast<int16_t>(world.eatTimer + 1);
    OpeningTick(kGatherHalfWidth, kGatherStepDivisor, kGatherThreshold);
  }
}

// The mouth point sinks toward the centre, and through it, as the blob creeps on.
void Form1::OpeningTick(int halfWidth, double stepDivisor, int threshold) {
  const int c = world.directionPoint.at(world.eatDirection);
  if (world.ringRadius[c] <= threshold) {
    world.eatTimer = kJumpTimer;
    PlaySoundEffect("squish2.wav", kTrue);
    world.soundHoldTicks = kSquishHoldTicks;
    return;
  }
  if (world.ringRadius[c] > world.restRadius[c]) world.ringRadius[c] = world.restRadius[c];
  world.ringRadius[c] = Narrow16(world.ringRadius[c] - kMouthShrink);
  ShapeMouth(world, state.random, c, halfWidth);
  MoveCentre(world, stepDivisor);
}

void Form1::AdvanceEat() {
  const int c = world.directionPoint.at(world.eatDirection);
  world.eatTimer = static_cast<int16_t>(world.eatTimer + 1);

  if (world.eatTimer < kLungeTimer) {
    OpeningTick(kOpenHalfWidth, kOpenStepDivisor, kOpenThreshold);
  } else {
    for (int k = 1; k <= kLipHalfWidth; ++k) {
      for (const int i : {WrapRing(c + k), WrapRing(c - k)}) {
        world.ringRadius[i] = world.eatTimer >= kSwallowTimer ? world.restRadius[i]
                                                               : Narrow16(world.ringRadius[c] + kLipSlope * k);
      }
    }
    if (world.eatTimer >= kSwallowTimer) {
      world.eatTimer = 0;
      SwallowOrganisms();
    } else {
      MoveCentre(world, 1.0);
      if (world.eatTimer > kSnapTimer) world.ringRadius[c] = Narrow16(world.ringRadius[c] + kSnapGrowth);
      if (world.ringRadius[c] > world.restRadius[c] + kSnapLimit) world.ringRadius[c] = world.restRadius[c];
    }
  }

  RelaxOutside(world, c, kOpenHalfWidth);
}
