#pragma once
#include <cstdint>
#include <type_traits>

#include "game/rules/screen.h"
#include "game/world/random_generator.h"
#include "game/world/world_state.h"

// The whole game in one plain value: everything a tick reads or writes, and
// nothing of the machine's. A copy is a snapshot that plays on identically
// from the same controls and seeds.
struct GameState {
  WorldState world;
  RandomGenerator random;
  Screen screen;
};

static_assert(std::is_trivially_copyable_v<GameState>, "a snapshot of the game must be a plain copy");

// A hash of the whole game: every world field, the generator's state and the
// screen, value by value. Two runs that agree on it tick by tick played the
// same game, whatever compiler or target built them.
uint64_t HashGameState(const GameState& state);
