#pragma once
#include <cstdint>

#include "game/world/world_state.h"

// Distance from the blob's centre to (x, y), rounded to whole pixels (halves to
// even). Organisms flee, hurt and get swallowed by comparing reaches against it.
int16_t DistanceToBlob(const WorldState& world, int16_t x, int16_t y);
