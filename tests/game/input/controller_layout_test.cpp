/*
 * Checks how ControllerHeld turns one controller's raw state into the game's held controls: each
 * case runs it on a ControllerInputs and compares the returned bitmask, decoded into Control
 * values, with the expected list. The cases cover d-pad combinations, stick angles either side of
 * a sector edge, the stick's dead zone, the d-pad taking precedence over the stick, and the A,
 * Start and Back buttons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/input/controller_layout.h"
#include "game/input/controls.h"

namespace {

// Bit c of the mask stands for the Control whose value is c, and controls come out in ascending
// bit order, so each expected list must be written in the enum's order; a mask of 0b101 yields the
// controls with values 0 and 2.
std::vector<Control> HeldControls(uint16_t held) {
  std::vector<Control> controls;
  for (int c = 0; c < kControlCount; ++c) {
    if (held >> c & 1) controls.push_back(static_cast<Control>(c));
  }
  return controls;
}

// The d-pad or the stick steers in eight ways; A turns the direction into the
// two that flank it, the eat toward it; Start and Back are Start and Select.
TEST(ControllerLayout, SteersEatsStartsAndSelects) {
  using enum Control;
  struct Case {
    const char* what;
    ControllerInputs controller;
    std::vector<Control> held;
  };
  // Each controller is written as its button mask, then the stick's x and y, with negative y
  // pushing up; the two half-way cases lie about 15556 and 16405 from the centre, either side of
  // 16384.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"d-pad up", {kControllerDpadUp}, {Up}},
      {"d-pad up and right", {kControllerDpadUp | kControllerDpadRight}, {UpRight}},
      {"d-pad down and left", {kControllerDpadDown | kControllerDpadLeft}, {DownLeft}},
      {"d-pad left and right cancel", {kControllerDpadLeft | kControllerDpadRight}, {}},
      {"d-pad up, down and left", {kControllerDpadUp | kControllerDpadDown | kControllerDpadLeft}, {Left}},
      {"stick right", {0, 32767, 0}, {Right}},
      {"stick up", {0, 0, -32768}, {Up}},
      {"stick down", {0, 0, 32767}, {Down}},
      {"stick left", {0, -32768, 0}, {Left}},
      {"stick down-left", {0, -20000, 20000}, {DownLeft}},
      {"stick up-right", {0, 20000, -20000}, {UpRight}},
      {"stick 30 degrees right of up", {0, 16000, -27713}, {UpRight}},
      {"stick 20 degrees right of up", {0, 10947, -30076}, {Up}},
      {"stick resting off centre", {0, 3000, -2500}, {}},
      {"stick just short of half", {0, 11000, -11000}, {}},
      {"stick just past half", {0, 11600, -11600}, {UpRight}},
      {"d-pad wins over the stick", {kControllerDpadDown, 32767, 0}, {Down}},
      {"A with up eats up", {kControllerA | kControllerDpadUp}, {UpRight, UpLeft}},
      {"A with right eats right", {kControllerA, 32767, 0}, {UpRight, DownRight}},
      {"A with down-left eats down-left", {kControllerA | kControllerDpadDown | kControllerDpadLeft}, {Down, Left}},
      {"A alone", {kControllerA}, {}},
      {"Start", {kControllerStart}, {Start}},
      {"Back", {kControllerBack}, {Select}},
      {"B, X and Y", {kControllerB | kControllerX | kControllerY}, {}},
      {"Start while steering", {kControllerStart | kControllerDpadLeft}, {Left, Start}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeldControls(ControllerHeld(c.controller)), c.held) << c.what;
  }
}

}  // namespace
