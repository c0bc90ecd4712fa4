// Presses the game could not use: joystick buttons above 15, and arrows that
// the pad sends as a hat or a stick.
#include "scripted_setup.h"

namespace stepgrid {
namespace {

struct UnusableCase {
  uint32_t buttons;
  const char* named;
};

TEST_F(StepgridTest, AMaskTheGameCannotHoldIsRefusedAndTheSameButtonAskedForAgain) {
  constexpr UnusableCase kCases[] = {
      {0x8000, "Joystick button 16 cannot be used"},
      {0x10000, "Joystick button 17 cannot be used"},
      {0x80000000, "Joystick button 32 cannot be used"},
      {0x18001, "Joystick buttons 16, 17 cannot be used"},
  };
  CompleteSetup();
  for (int k : {1, 3, 10}) {
    for (const UnusableCase& c : kCases) {
      SCOPED_TRACE("pad button " + std::to_string(k) + ", mask " + std::to_string(c.buttons));
      setup.BeginSetupClick();
      for (int before = 1; before < k; ++before) Press(uint32_t{1} << (before - 1));
      boxes.shown.clear();
      const CapturedMask earlier = setup.capturedMask[k - 1];
      Press(c.buttons);
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].title, "Input");
      EXPECT_EQ(boxes.shown[0].text.rfind(c.named, 0), 0u) << boxes.shown[0].text;
      EXPECT_NE(boxes.shown[0].text.find(std::string("press the ") + kPadButtonNames[k - 1] + " button again"),
                std::string::npos)
          << boxes.shown[0].text;
      EXPECT_EQ(setup.captureStep, k);
      EXPECT_EQ(view.RedButton(), k - 1);
      EXPECT_EQ(setup.capturedMask[k - 1], earlier);  // the earlier setup's mask stands
      // The same pad button, now sent as a button the game can read.
      Press(0x4000);
      EXPECT_EQ(boxes.shown[1].text, "Button " + std::to_string(k) + " Input Acquired");
      EXPECT_EQ(setup.capturedMask[k - 1], 0x4000);
      EXPECT_EQ(setup.captureStep, k + 1);
    }
  }
}

TEST_F(StepgridTest, TheRefusalSaysWhichButtonAndWhatToDo) {
  setup.BeginSetupClick();
  Press(1);
  Press(0x8000);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text,
            "Joystick button 16 cannot be used: the game reads only joystick buttons 1 to 15. Nothing was stored. "
            "Set the pad to send a lower button number if it can, then press the up-right button again.");
  // Joystick button 15, the highest the game reads, is taken.
  Press(0x4000);
  setup.SaveAndExitClick();
  EXPECT_EQ(SavedFile(), "1,16384,,,,,,,,0\r\n");
}

TEST_F(StepgridTest, AHatOrStickMoveWithoutAButtonIsReportedOncePerStep) {
  motion.moved = true;
  setup.CaptureTick();  // not capturing yet: nothing to say
  EXPECT_TRUE(boxes.shown.empty());

  setup.BeginSetupClick();
  for (int tick = 0; tick < 5; ++tick) setup.CaptureTick();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Input");
  EXPECT_EQ(boxes.shown[0].text,
            "Your pad sent that press as a hat or stick movement, not as a button, and the game reads only "
            "buttons. Switch the pad to its button mode if it has one, then press the up button again.");
  EXPECT_EQ(setup.captureStep, 1);

  // A button held with the hat is captured as usual, and the next step may warn again.
  pad.buttons = 1;
  setup.CaptureTick();
  pad.buttons = 0;
  EXPECT_EQ(boxes.shown.back().text, "Button 1 Input Acquired");
  setup.CaptureTick();
  setup.CaptureTick();
  EXPECT_EQ(boxes.shown.size(), 3u);
  EXPECT_NE(boxes.shown.back().text.find("press the up-right button again"), std::string::npos);
}

}  // namespace
}  // namespace stepgrid
