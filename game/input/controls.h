#pragma once
#include <cstdint>
#include <type_traits>

#include "common/pad_inputs.h"

// What the player can ask of the game. The eight directions come first, in the
// move directions' order (0 up, 1 up-right, ... 7 up-left, clockwise), so a
// direction's code is its Control.
enum class Control : uint8_t { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft, Start, Select, Quit };
inline constexpr int kControlCount = static_cast<int>(Control::Quit) + 1;

constexpr Control DirectionControl(int moveDirection) { return static_cast<Control>(moveDirection); }

// The player's controls for one tick, sampled once before it: all the game
// reads of its devices. The keyboard (or any device that knows the game's
// directions, as a game controller does through its layout) fills `held`; the
// pad's inputs are matched against the pad button map by the game. Small and
// plain, so a run can be kept as one record a tick.
struct Controls {
  uint16_t held = 0;  // bit c: Control c held now, or pressed since the last tick
  PadInputs pad;      // the pad's buttons, hats and axes held

  constexpr bool Holds(Control control) const { return (held >> static_cast<int>(control) & 1) != 0; }
  constexpr void Hold(Control control) { held = static_cast<uint16_t>(held | 1u << static_cast<int>(control)); }
  friend bool operator==(const Controls&, const Controls&) = default;
};

static_assert(std::is_trivially_copyable_v<Controls>);
static_assert(kControlCount <= 16, "every control has its bit in Controls::held");
