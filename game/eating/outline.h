#pragma once
// Outline moves shared by the crawl and the eat.
#include "game/world/random_generator.h"
#include "game/world/world_state.h"

// Ticks the crawl sounds stay silent after a squish of the crawl or the eat.
inline constexpr int16_t kSquishHoldTicks = 8;

// Half-width of the mouth while an eat pair is held (the first ticks of an eat).
inline constexpr int kGatherHalfWidth = 7;

// The rest radius of point i plus 0, 1 or 2 at random.
int16_t JitteredRest(const WorldState& world, RandomGenerator& random, int i);

// Brings every point outside centre - halfWidth .. centre + halfWidth a step
// back toward its rest, in increasing index order. The ranges do not wrap
// round the ring, so near point 0 a few points of the window relax too.
void RelaxOutside(WorldState& world, int centre, int halfWidth);

// Moves the blob's centre by (moveX, moveY) / divisor, y first, and keeps it on
// the field.
void MoveCentre(WorldState& world, double divisor);
