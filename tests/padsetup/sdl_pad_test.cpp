// Stepgrid's capture step wired as Stepgrid wires it to SDL, with a virtual
// dance pad as joystick 0: its buttons are captured, its hat and sticks are
// reported, its pulling out and plugging back in followed.
#include <SDL.h>

#include <optional>
#include <sstream>

#include "platform/sdl_joystick_session.h"
#include "platform/sdl_pad_motion.h"
#include "platform/sdl_pad_poll.h"
#include "scripted_setup.h"

namespace stepgrid {
namespace {

class SdlPadTest : public ::testing::Test {
 protected:
  static constexpr int kAxes = 2, kButtons = 16, kHats = 1;

  void SetUp() override {
    session.emplace(sessionErrors);
    ASSERT_EQ(sessionErrors.str(), "");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_DANCE_PAD, kAxes, kButtons, kHats);
    if (device != 0) GTEST_SKIP() << "a real pad is plugged in as joystick 0";
    joystick = SDL_JoystickOpen(device);
    pad.emplace();
    motion.emplace(*pad);
    setup.emplace(SetupPlatform{view, boxes, *pad, *motion, "/nonexistent/buttons.txt", {}});
    setup->ShowOpening();
  }
  void TearDown() override {
    setup.reset();
    motion.reset();
    pad.reset();
    if (joystick) SDL_JoystickClose(joystick);
    session.reset();
  }

  // One capture tick as Stepgrid runs it: SDL's events first, then the capture step.
  void Tick() {
    session->PassEventsTo(*pad);
    setup->CaptureTick();
  }

  std::ostringstream sessionErrors;
  std::optional<SdlJoystickSession> session;
  SDL_Joystick* joystick = nullptr;
  std::optional<SdlPadPoll> pad;
  std::optional<SdlPadMotion> motion;
  RecordingView view;
  ScriptedBoxes boxes;
  std::optional<PadSetup> setup;
};

TEST_F(SdlPadTest, APadButtonIsCapturedAsItsJoystickButtonMask) {
  setup->BeginSetupClick();
  SDL_JoystickSetVirtualButton(joystick, 2, SDL_PRESSED);
  Tick();
  SDL_JoystickSetVirtualButton(joystick, 2, SDL_RELEASED);
  Tick();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Button 1 Input Acquired");
  EXPECT_EQ(setup->capturedMask[0], 4);
  EXPECT_EQ(setup->captureStep, 2);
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

  SDL_JoystickClose(joystick);
  joystick = nullptr;
  SDL_JoystickDetachVirtual(0);
  Tick();
  EXPECT_EQ(view.instruction, kNoPadText);
  EXPECT_EQ(setup->capturedMask[0], 1);

  joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_DANCE_PAD, kAxes, kButtons, kHats));
  Tick();
  EXPECT_EQ(view.instruction, kStepText);
  SDL_JoystickSetVirtualButton(joystick, 1, SDL_PRESSED);
  Tick();
  EXPECT_EQ(setup->capturedMask[1], 2);
  EXPECT_EQ(setup->captureStep, 3);
}

TEST_F(SdlPadTest, AHatOrAStickAwayFromRestIsReported) {
  struct Move {
    const char* name;
    int axis;  // -1: the hat
    int value;
    bool reported;
  };
  constexpr Move kMoves[] = {
      {"hat up", -1, SDL_HAT_UP, true},
      {"stick a little right", 0, 8000, false},
      {"stick fully right", 0, 32767, true},
      {"stick fully up", 1, -32768, true},
  };
  for (const Move& move : kMoves) {
    SCOPED_TRACE(move.name);
    setup->BeginSetupClick();
    boxes.shown.clear();
    if (move.axis < 0) {
      SDL_JoystickSetVirtualHat(joystick, 0, static_cast<Uint8>(move.value));
    } else {
      SDL_JoystickSetVirtualAxis(joystick, move.axis, static_cast<Sint16>(move.value));
    }
    Tick();
    Tick();
    EXPECT_EQ(boxes.shown.size(), move.reported ? 1u : 0u);
    if (move.reported) {
      EXPECT_NE(boxes.shown[0].text.find("hat or stick"), std::string::npos);
    }
    EXPECT_EQ(setup->captureStep, 1);  // nothing captured
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_CENTERED);
    SDL_JoystickSetVirtualAxis(joystick, move.axis < 0 ? 0 : move.axis, 0);
    Tick();
  }
}

}  // namespace
}  // namespace stepgrid
