#pragma once
#include <array>

#include "common/pad_button_map.h"
#include "game/world/world_state.h"

// The world's fields of the pad button map, in the order of the file's items.
inline constexpr std::array<PadMapItem WorldState::*, kPadButtonCount> kPadMapFields = {
    &WorldState::padUp,   &WorldState::padUpRight,  &WorldState::padRight, &WorldState::padDownRight,
    &WorldState::padDown, &WorldState::padDownLeft, &WorldState::padLeft,  &WorldState::padUpLeft,
    &WorldState::padSelect, &WorldState::padStart};

inline PadButtonMap PadMapInWorld(const WorldState& world) {
  PadButtonMap map;
  for (int i = 0; i < kPadButtonCount; ++i) map.items[i] = world.*kPadMapFields[i];
  return map;
}
