#include "game/input/controller_layout.h"

#include <cmath>
#include <numbers>

#include "common/pad_inputs.h"
#include "game/input/controls.h"
#include "game/input/flanking.h"

namespace {

// The move directions of the d-pad's arrows pressed together, by vertical
// (none, up, down) and horizontal (none, left, right) arrow.
constexpr int kDpadDirections[3][3] = {
    {-1, 6, 2},  // neither up nor down: none, left, right
    {0, 7, 1},   // up: up, up-left, up-right
    {4, 5, 3},   // down: down, down-left, down-right
};

int DpadDirection(uint16_t buttons) {
  const bool up = buttons & kControllerDpadUp;
  const bool down = buttons & kControllerDpadDown;
  const bool left = buttons & kControllerDpadLeft;
  const bool right = buttons & kControllerDpadRight;
  const int vertical = up == down ? 0 : (up ? 1 : 2);
  const int horizontal = left == right ? 0 : (left ? 1 : 2);
  return kDpadDirections[vertical][horizontal];
}

int StickDirection(int16_t x, int16_t y) {
  const double reach = std::hypot(static_cast<double>(x), static_cast<double>(y));
  if (reach < kAxisHalfRange) return -1;
  // Clockwise from straight up, in eighths of a turn, each direction the
  // middle of its eighth.
  const double turn = std::atan2(static_cast<double>(x), -static_cast<double>(y)) / (2 * std::numbers::pi);
  const int eighth = static_cast<int>(std::lround(turn * kDirections));
  return (eighth + kDirections) % kDirections;
}

uint16_t Bit(Control control) { return static_cast<uint16_t>(1u << static_cast<int>(control)); }

}  // namespace

int ControllerDirection(const ControllerInputs& controller) {
  const int dpad = DpadDirection(controller.buttons);
  return dpad >= 0 ? dpad : StickDirection(controller.leftX, controller.leftY);
}

uint16_t ControllerHeld(const ControllerInputs& controller) {
  uint16_t held = 0;
  if (controller.buttons & kControllerStart) held |= Bit(Control::Start);
  if (controller.buttons & kControllerBack) held |= Bit(Control::Select);
  const int direction = ControllerDirection(controller);
  if (direction < 0) return held;
  if (controller.buttons & kControllerA) {
    const FlankingPair flanks = FlankingDirections(direction);
    return held | Bit(DirectionControl(flanks.first)) | Bit(DirectionControl(flanks.second));
  }
  return held | Bit(DirectionControl(direction));
}
