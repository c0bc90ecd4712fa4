/*
 * Tests SdlController against a game controller made with SDL's virtual joystick API. SDL is set
 * up once for the suite. Each change to the device is followed by Pump, which updates joystick and
 * controller state and hands every queued event to HandleEvent, so Poll sees it. TearDown unplugs
 * any device, so none carries over into the next test.
 */
#include "platform/sdl_controller.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// A game controller that SDL knows, plugged in and out through SDL's virtual
// joystick and read by the real path: SDL's game controller API, the layout's
// buttons and the left stick.
class VirtualController : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // This hint lets SDL deliver joystick events although no window has focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void TearDown() override { Unplug(); }

  void PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // A controller type with every controller axis and button lets SDL_IsGameController accept the
    // device. Press and Stick pass controller enums as the virtual button and axis indices.
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index));
    device_ = SDL_JoystickOpen(index);
    ASSERT_NE(device_, nullptr) << SDL_GetError();
    // Pumping here delivers the device-added event before the test polls.
    Pump();
  }

  void Unplug() {
    if (device_ == nullptr) return;
    // The instance ID is read before closing, while the handle is still valid. The device index is
    // then found by matching that ID.
    const SDL_JoystickID id = SDL_JoystickInstanceID(device_);
    SDL_JoystickClose(device_);
    device_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    Pump();
  }

  void Press(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(device_, button, down ? SDL_PRESSED : SDL_RELEASED);
    Pump();
  }

  void Stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(device_, axis, value);
    Pump();
  }

  void Pump() {
    SDL_JoystickUpdate();
    // Both update calls run before the queue is drained, so the events they queue are handed over
    // in the same pump.
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) controller.HandleEvent(event);
  }

  SdlController controller;
  SDL_Joystick* device_ = nullptr;
};

TEST_F(VirtualController, ReadsTheLayoutsButtonsAndTheLeftStick) {
  EXPECT_EQ(controller.Poll(), ControllerInputs{});  // none plugged in
  PlugIn();
  EXPECT_EQ(controller.Poll(), ControllerInputs{});
  const struct {
    SDL_GameControllerButton button;
    uint16_t bit;
  } buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, kControllerA},           {SDL_CONTROLLER_BUTTON_BACK, kControllerBack},
      {SDL_CONTROLLER_BUTTON_START, kControllerStart},   {SDL_CONTROLLER_BUTTON_DPAD_UP, kControllerDpadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kControllerDpadLeft},
      {SDL_CONTROLLER_BUTTON_GUIDE, 0},
  };
  // Each button is pressed alone and released after the Poll, so each Poll shows only that
  // button's bit. The guide button sets no bit.
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button);
    Press(b.button, true);
    EXPECT_EQ(controller.Poll().buttons, b.bit);
    Press(b.button, false);
  }
  Stick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  Stick(SDL_CONTROLLER_AXIS_LEFTY, 20000);
  const ControllerInputs held = controller.Poll();
  // The stick values come back unchanged as signed 16-bit readings.
  EXPECT_EQ(held.leftX, -30000);
  EXPECT_EQ(held.leftY, 20000);
}

TEST_F(VirtualController, AButtonTappedBetweenPollsIsReadOnceAndUnpluggingReleasesAll) {
  PlugIn();
  Press(SDL_CONTROLLER_BUTTON_START, true);
  Press(SDL_CONTROLLER_BUTTON_START, false);
  // A press and release between polls is reported by the next Poll, and by that one only.
  EXPECT_EQ(controller.Poll().buttons, kControllerStart);
  EXPECT_EQ(controller.Poll().buttons, 0);

  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Stick(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  Unplug();  // pulled out mid-play
  // Unplugging with a button and the stick held leaves every input at its default.
  EXPECT_EQ(controller.Poll(), ControllerInputs{});
  PlugIn();  // and plugged back in
  Press(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(controller.Poll().buttons, kControllerA);
}

}  // namespace
