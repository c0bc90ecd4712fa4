#pragma once
#include <cstdint>

// A game controller, as SDL or a browser knows it by its database, played with
// no setup: the d-pad or the left stick steers, A held eats toward the
// direction steered, Start is Start and Back is Select.

// The controller's buttons the layout reads, as bits.
enum ControllerButton : uint16_t {
  kControllerA = 1 << 0,
  kControllerB = 1 << 1,
  kControllerX = 1 << 2,
  kControllerY = 1 << 3,
  kControllerBack = 1 << 4,
  kControllerStart = 1 << 5,
  kControllerDpadUp = 1 << 6,
  kControllerDpadDown = 1 << 7,
  kControllerDpadLeft = 1 << 8,
  kControllerDpadRight = 1 << 9,
};

// What the layout reads of a controller in one poll.
struct ControllerInputs {
  uint16_t buttons = 0;  // ControllerButton bits held
  int16_t leftX = 0;     // the left stick, -32768 (left) to 32767 (right)
  int16_t leftY = 0;     // -32768 (up) to 32767 (down)
  friend bool operator==(const ControllerInputs&, const ControllerInputs&) = default;
};

// The move direction the controller steers (0 up ... 7 up-left, clockwise), -1
// for none: the d-pad when it is pressed (opposite arrows cancel), else the
// left stick once it is past half its range, by its angle in eight ways.
int ControllerDirection(const ControllerInputs& controller);

// The controls the controller holds, as bits of Controls::held: the direction
// steered, or with A held the two directions that flank it (the eat toward it,
// exactly as if both were held); Start; Back as Select.
uint16_t ControllerHeld(const ControllerInputs& controller);
