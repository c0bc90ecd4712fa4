#pragma once
#include "game/world/world_state.h"

// Outline indices go round the ring: one past 79 is 0, one before 0 is 79.
inline int WrapRing(int i) { return (i % kRingPoints + kRingPoints) % kRingPoints; }
