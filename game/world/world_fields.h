#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/world/world_state.h"

// The world state field by field, under the names the game gives them: what the
// simulator prints, what state hashes are made of, what replays compare.

// The values of one field in a given world state. A plain number is a span of one.
struct FieldValues {
  std::variant<std::span<const bool>, std::span<const int16_t>, std::span<const float>, std::span<const double>,
               std::span<const PadMapItem>>
      values;
  bool isArray;
};

struct WorldField {
  const char* name;
  FieldValues (*valuesIn)(const WorldState& world);
};

// Every field of WorldState, in declaration order. The build fails when
// WorldState gains a field this table lacks.
std::span<const WorldField> WorldFields();

// The field of that exact name, or nullptr.
const WorldField* FindWorldField(std::string_view name);

// Appends the field's value as JSON: a number or an array of numbers, a flag
// as -1 (true) or 0, a pad map item as its buttons mask or, for a hat or an
// axis, as the map file writes it, in quotes ("hat0.up"). Floats are written in their shortest
// exact form; a value that is not finite is written as null.
void AppendFieldJson(const WorldField& field, const WorldState& world, std::string& out);

// A 64-bit hash of every field's values (not of the raw bytes, whose padding is
// undefined): equal worlds hash equal, on any build of the game.
uint64_t HashWorldState(const WorldState& world);
