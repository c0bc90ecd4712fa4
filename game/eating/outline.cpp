/*
 * Shared outline moves for the crawl and the eat: ring points relax toward their rest radius by
 * fixed steps, a rest radius can be drawn with a little random jitter, and the blob's centre moves
 * by a fraction of its step and is kept on the field.
 */
#include "game/eating/outline.h"

#include "game/world/field.h"
#include "game/world/numbers.h"

namespace {

constexpr int kRelaxStep = 4;

// Down 4 if above rest, then up 4 if below: a point 1 to 3 above rest stays put.
void RelaxPoint(WorldState& world, int i) {
  int16_t& radius = world.ringRadius[i];
  if (radius > world.restRadius[i]) radius = Narrow16(radius - kRelaxStep);
  if (radius < world.restRadius[i]) radius = Narrow16(radius + kRelaxStep);
}

int16_t Clamp(int16_t value, int16_t high) {
  if (value > high) return high;
  if (value < 0) return 0;
  return value;
}

}  // namespace

int16_t JitteredRest(const WorldState& world, RandomGenerator& random, int i) {
  return Round16(world.restRadius[i] + 2.0 * random.Rnd());
}

void RelaxOutside(WorldState& world, int centre, int halfWidth) {
  if (centre != 0) {
    for (int i = 0; i <= centre - halfWidth - 1; ++i) RelaxPoint(world, i);
    for (int i = centre + halfWidth + 1; i < kRingPoints; ++i) RelaxPoint(world, i);
  } else {
    // With the centre at point 0 the window is the first and last halfWidth points; with halfWidth
    // 7 and 80 points, points 8 to 72 relax.
    for (int i = halfWidth + 1; i <= kRingPoints - 1 - halfWidth; ++i) RelaxPoint(world, i);
  }
}

void MoveCentre(WorldState& world, double divisor) {
  world.blobY = Round16(world.blobY + world.moveY / divisor);
  world.blobX = Round16(world.blobX + world.moveX / divisor);
  // Clamping follows both moves, so a step past an edge stops exactly at 0 or at the field's size.
  world.blobX = Clamp(world.blobX, kFieldWidth);
  world.blobY = Clamp(world.blobY, kFieldHeight);
}
