/*
 * Folds the whole game state into one FNV-1a hash, so two runs can be compared tick by tick.
 */
#include "game/rules/game_state.h"

#include "game/world/fnv1a.h"
#include "game/world/world_fields.h"

uint64_t HashGameState(const GameState& state) {
  Fnv1a hash;
  hash.Feed(HashWorldState(state.world));
  for (const uint64_t word : state.random.words()) hash.Feed(word);
  hash.Feed(state.random.next());
  hash.Feed(static_cast<int16_t>(state.screen));
  return hash.hash();
}
