/*
 * Measures the straight-line distance from the blob's centre to a point as a rounded 16-bit whole
 * number.
 */
#include "game/world/blob_distance.h"

#include <cmath>

#include "game/world/numbers.h"

int16_t DistanceToBlob(const WorldState& world, int16_t x, int16_t y) {
  const double dx = x - world.blobX;
  const double dy = y - world.blobY;
  return Round16(std::sqrt(dy * dy + dx * dx));
}
