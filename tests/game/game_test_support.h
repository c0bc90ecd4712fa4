#pragma once
// What the game's tests share: sound effects and screens by name in failure
// messages, the sounds a procedure asked for, and worlds compared field by field.
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "game/rules/game_events.h"
#include "game/rules/game_state.h"
#include "game/rules/screen.h"
#include "game/rules/sound_effect.h"
#include "game/world/world_fields.h"

inline void PrintTo(SoundEffect effect, std::ostream* out) { *out << SoundEffectFile(effect); }
inline void PrintTo(Screen screen, std::ostream* out) { *out << ScreenName(screen); }

using SoundList = std::vector<SoundEffect>;

// The effects a procedure asked the machine to play, in order.
inline SoundList SoundsOf(const GameEvents& events) {
  const std::span<const SoundEffect> sounds = events.Sounds();
  return {sounds.begin(), sounds.end()};
}

// The names of the world fields whose values differ between a and b.
inline std::vector<std::string> DifferingFields(const WorldState& a, const WorldState& b) {
  std::vector<std::string> names;
  for (const WorldField& field : WorldFields()) {
    std::string inA;
    std::string inB;
    AppendFieldJson(field, a, inA);
    AppendFieldJson(field, b, inB);
    if (inA != inB) names.emplace_back(field.name);
  }
  return names;
}

// Where two games differ: world fields by name, then the generator and the screen.
inline std::vector<std::string> DifferingParts(const GameState& a, const GameState& b) {
  std::vector<std::string> parts = DifferingFields(a.world, b.world);
  if (a.random.words() != b.random.words() || a.random.next() != b.random.next()) parts.emplace_back("random");
  if (a.screen != b.screen) parts.emplace_back("screen");
  return parts;
}
