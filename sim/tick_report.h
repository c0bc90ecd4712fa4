#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/rules/sound_effect.h"
#include "game/world/world_fields.h"

// What one tick of the run left behind, as the simulator prints it.
struct TickReport {
  int64_t tick;  // 1 for the first
  const char* screen;
  std::span<const SoundEffect> sounds;  // effects played in the tick, in order
  std::span<const WorldField* const> fields;
  const WorldState& world;
  std::optional<uint64_t> stateHash;
};

// Appends the tick's JSON line (with its line end): tick, screen, sounds, then
// each field under its own name, then "hash" when there is one.
void AppendTickJson(const TickReport& report, std::string& out);

// The state hash as 16 hex digits and a terminating NUL (no allocation: soak
// runs print one every tick).
std::array<char, 17> FormatStateHash(uint64_t hash);
