// Stepgrid's capture step wired as Stepgrid wires it to SDL, with a virtual
// dance pad as joystick 0: its buttons, hats and sticks are captured and shown
// live, its pulling out and plugging back in followed.
#include <SDL.h>

#include <optional>
#include <sstream>

#include "platform/sdl_joystick_session.h"
#include "platform/sdl_pad_poll.h"
#include "scripted_setup.h"

namespace stepgrid {
namespace {

// Each test runs a real SDL session with a virtual dance pad of 4 axes, 32 buttons and 2 hats.
class SdlPadTest : public ::testing::Test {
 protected:
  static constexpr int kAxes = 4, kButtons = 32, kHats = 2;

  void SetUp() override {
    // The session writes its errors to sessionErrors; an empty stream means SDL started.
    session.emplace(sessionErrors);
    ASSERT_EQ(sessionErrors.str(), "");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_DANCE_PAD, kAxes, kButtons, kHats);
    // The attach call returns the device index. Any index other than 0 means another joystick
    // already holds 0, so the test cannot tell which pad it reads and is skipped.
    if (device != 0) GTEST_SKIP() << "a real pad is plugged in as joystick 0";
    joystick = SDL_JoystickOpen(device);
    pad.emplace();
    // The map path lies under /nonexistent; none of these tests save.
    setup.emplace(SetupPlatform{view, boxes, *pad, "/nonexistent/buttons.txt", {}});
    setup->ShowOpening();
    Tick();  // the sticks' first report: where they rest
  }
  // Torn down in reverse: setup uses pad, and the joystick has to be closed before the session
  // ends SDL.
  void TearDown() override {
    setup.reset();
    pad.reset();
    if (joystick) SDL_JoystickClose(joystick);
    session.reset();
  }

  // One capture tick as Stepgrid runs it: SDL's events first, then the capture step.
  void Tick() {
    // SDL's events are passed on first, so the poll sees the values set since the last tick.
    session->PassEventsTo(*pad);
    setup->CaptureTick();
  }

  std::ostringstream sessionErrors;
  std::optional<SdlJoystickSession> session;
  SDL_Joystick* joystick = nullptr;
  std::optional<SdlPadPoll> pad;
  RecordingView view;
  ScriptedBoxes boxes;
  std::optional<PadSetup> setup;
};

// One input of the virtual pad set to a value: a button (0 or 1), a hat (its
// SDL position) or an axis.
struct VirtualInput {
  enum Kind { Button, Hat, Axis } kind;
  int index;
  int value;

  // A value of 0 means a released button, a centred hat or a stick at rest; the release steps rely
  // on this.
  void Set(SDL_Joystick* joystick, int to) const {
    switch (kind) {
      case Button:
        SDL_JoystickSetVirtualButton(joystick, index, static_cast<Uint8>(to));
        break;
      case Hat:
        SDL_JoystickSetVirtualHat(joystick, index, static_cast<Uint8>(to));
        break;
      case Axis:
        SDL_JoystickSetVirtualAxis(joystick, index, static_cast<Sint16>(to));
        break;
    }
  }
};

struct SdlCaptureCase {
  const char* name;
  VirtualInput input;
  std::optional<PadMapItem> captured;  // nullopt: nothing is
};

// A diagonal hat and a stick at 8000 of 32767, below halfway, capture nothing. A stick at -32768
// is captured as the negative direction.
TEST_F(SdlPadTest, AButtonAHatOrAStickPastHalfwayIsCapturedAsItsItem) {
  const SdlCaptureCase kCases[] = {
      {"button 3", {VirtualInput::Button, 2, SDL_PRESSED}, PadMapItem::Buttons(4)},
      {"button 20", {VirtualInput::Button, 19, SDL_PRESSED}, PadMapItem::Buttons(1 << 19)},
      {"hat 0 up", {VirtualInput::Hat, 0, SDL_HAT_UP}, PadMapItem::Hat(0, kHatUp)},
      {"hat 1 left", {VirtualInput::Hat, 1, SDL_HAT_LEFT}, PadMapItem::Hat(1, kHatLeft)},
      {"hat 0 down-left", {VirtualInput::Hat, 0, SDL_HAT_LEFTDOWN}, std::nullopt},
      {"stick a little right", {VirtualInput::Axis, 0, 8000}, std::nullopt},
      {"stick fully right", {VirtualInput::Axis, 0, 32767}, PadMapItem::Axis(0, kAxisPositive)},
      {"stick fully up", {VirtualInput::Axis, 1, -32768}, PadMapItem::Axis(1, kAxisNegative)},
  };
  for (const SdlCaptureCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Begin Setup again for each case, so every case is checked against position 0.
    setup->BeginSetupClick();
    boxes.shown.clear();
    c.input.Set(joystick, c.input.value);
    Tick();
    c.input.Set(joystick, 0);  // released, centred
    Tick();
    if (c.captured) {
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].text, "Button 1 Input Acquired");
      EXPECT_EQ(setup->capturedItem[0], *c.captured);
      EXPECT_EQ(setup->captureStep, 2);
    } else {
      EXPECT_TRUE(boxes.shown.empty());
      EXPECT_EQ(setup->captureStep, 1);
    }
  }
}

// With no map loaded, the held hat is first named as not assigned. After it is captured for up,
// holding up-right lights position 0 for its right half and names the up half.
TEST_F(SdlPadTest, AHeldHatLightsItsPositionOnceCapturedAndIsNamedBefore) {
  SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_RIGHT);
  Tick();
  EXPECT_EQ(view.instruction, "Hat 0 right is not assigned.");
  EXPECT_TRUE(view.BlueButtons().empty());

  setup->BeginSetupClick();
  Tick();  // captured as up
  SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_CENTERED);
  Tick();
  ASSERT_EQ(setup->capturedItem[0], PadMapItem::Hat(0, kHatRight));
  // Restart returns to the live view and keeps the item just captured.
  setup->RestartClick();
  SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_RIGHTUP);
  Tick();
  EXPECT_EQ(view.BlueButtons(), std::vector<int>{0});
  EXPECT_EQ(view.instruction, "Hat 0 up is not assigned.");
}

TEST_F(SdlPadTest, APadPulledOutMidSetupIsSaidAndTheSetupGoesOnOncePluggedBackIn) {
  setup->BeginSetupClick();
  Tick();
  EXPECT_EQ(view.instruction, kStepText);
  SDL_JoystickSetVirtualButton(joystick, 0, SDL_PRESSED);
  Tick();
  SDL_JoystickSetVirtualButton(joystick, 0, SDL_RELEASED);
  Tick();
  ASSERT_EQ(setup->captureStep, 2);

  // Closing the handle and then detaching device 0 acts out pulling the pad out.
  SDL_JoystickClose(joystick);
  joystick = nullptr;
  SDL_JoystickDetachVirtual(0);
  Tick();
  EXPECT_EQ(view.instruction, kNoPadText);
  EXPECT_EQ(setup->capturedItem[0], PadMapItem::Buttons(1));

  // Attaching again gives index 0 back, since no other joystick is attached.
  joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_DANCE_PAD, kAxes, kButtons, kHats));
  Tick();
  EXPECT_EQ(view.instruction, kStepText);
  // Held without a release, this is still captured on the next tick, as the second position's mask
  // 2.
  SDL_JoystickSetVirtualButton(joystick, 1, SDL_PRESSED);
  Tick();
  EXPECT_EQ(setup->capturedItem[1], PadMapItem::Buttons(2));
  EXPECT_EQ(setup->captureStep, 3);
}

}  // namespace
}  // namespace stepgrid
