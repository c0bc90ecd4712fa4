#pragma once
#include <array>

#include "game/shell/platform_interfaces.h"
#include "game/world/world_state.h"

// The number-pad key of each move direction (0 up, 1 up-right, ... 7 up-left,
// clockwise): the keys sit round 5 as the directions point.
inline constexpr std::array<Key, kDirections> kDirectionKeys = {Key::Numpad8, Key::Numpad9, Key::Numpad6,
                                                                Key::Numpad3, Key::Numpad2, Key::Numpad1,
                                                                Key::Numpad4, Key::Numpad7};
