#pragma once
// The pad's inputs a test holds: only these buttons, or one hat's directions,
// or one axis's sides; | joins them.
#include <cstdint>

#include "common/pad_inputs.h"

constexpr PadInputs Buttons(uint32_t buttons) { return {.buttons = buttons}; }
constexpr PadInputs Hat(int hat, uint8_t directions) {
  PadInputs held;
  held.HoldHat(hat, directions);
  return held;
}
constexpr PadInputs Axis(int axis, uint8_t sides) {
  PadInputs held;
  held.HoldAxis(axis, sides);
  return held;
}
constexpr PadInputs operator|(PadInputs held, const PadInputs& more) { return held |= more; }
