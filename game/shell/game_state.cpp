/*
 * Hashes the shell's game state: the world, the generator's raw bytes, the screen and then the
 * window's twip width and height.
 */
#include "game/shell/game_state.h"

#include <span>

#include "game/world/fnv1a.h"
#include "game/world/world_fields.h"

uint64_t HashGameState(const GameState& state) {
  Fnv1a hash;
  hash.Feed(HashWorldState(state.world));
  hash.Feed(std::as_bytes(std::span(&state.random, 1)));
  hash.Feed(static_cast<int16_t>(state.screen));
  hash.Feed(state.windowWidthTwips);
  hash.Feed(state.windowHeightTwips);
  return hash.hash();
}
