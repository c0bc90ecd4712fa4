#pragma once
#include "game/world/world_state.h"

// A rule every tick of the game keeps. --check tests them all after each tick;
// a 16-bit range error is caught as it is thrown, during the tick.
struct Invariant {
  const char* name;
  bool (*holds)(const WorldState& world);
};

// The first invariant `world` breaks, or nullptr.
const Invariant* FirstBrokenInvariant(const WorldState& world);
