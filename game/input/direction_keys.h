#pragma once
#include <array>
#include <optional>

#include "game/shell/platform_interfaces.h"
#include "game/world/world_state.h"

// The keys that hold a move direction. The number-pad key and the letter key
// sit round the block's middle (5, S) as the direction points; the four
// straight directions have an arrow key too.
struct DirectionKeys {
  Key numberPad;
  Key letter;
  std::optional<Key> arrow;
};

// By move direction: 0 up, 1 up-right, ... 7 up-left, clockwise.
inline constexpr std::array<DirectionKeys, kDirections> kDirectionKeys = {{
    {Key::Numpad8, Key::W, Key::Up},
    {Key::Numpad9, Key::E, std::nullopt},
    {Key::Numpad6, Key::D, Key::Right},
    {Key::Numpad3, Key::C, std::nullopt},
    {Key::Numpad2, Key::X, Key::Down},
    {Key::Numpad1, Key::Z, std::nullopt},
    {Key::Numpad4, Key::A, Key::Left},
    {Key::Numpad7, Key::Q, std::nullopt},
}};
