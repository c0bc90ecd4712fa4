// Stepgrid's capture: the steps, the texts and colours the player sees, and
// the one capture per message box.
#include "scripted_setup.h"

namespace stepgrid {
namespace {

TEST_F(StepgridTest, LoadShowsTheGreenDiagramAndTheStartInstruction) {
  EXPECT_EQ(setup.captureStep, 0);
  EXPECT_EQ(view.instruction, kStartText);
  EXPECT_EQ(view.RedButton(), -1);
  EXPECT_TRUE(view.beginSetupEnabled);
  // Ticks before Begin Setup poll the pad but capture nothing.
  Press(1);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StepgridTest, FullSetupLightsEachButtonInTurnAndConfirmsEachPress) {
  setup.BeginSetupClick();
  EXPECT_FALSE(view.beginSetupEnabled);
  EXPECT_EQ(view.instruction, kStepText);
  for (int k = 1; k <= kPadButtonCount; ++k) {
    SCOPED_TRACE("pad button " + std::to_string(k));
    EXPECT_EQ(setup.captureStep, k);
    EXPECT_EQ(view.RedButton(), k - 1);
    if (k < kPadButtonCount) {
      Press(uint32_t{1} << (k - 1));
      ASSERT_EQ(boxes.shown.size(), static_cast<size_t>(k));
    } else {
      // While the last box is open Begin Setup is already back and Start still red.
      boxes.whileOpen = [&] {
        if (boxes.shown.back().title != "Input Completed") return;
        EXPECT_TRUE(view.beginSetupEnabled);
        EXPECT_EQ(view.RedButton(), kPadButtonCount - 1);
      };
      Press(uint32_t{1} << (k - 1));
      ASSERT_EQ(boxes.shown.size(), static_cast<size_t>(k + 1));
    }
    EXPECT_EQ(boxes.shown[k - 1].title, "Input");
    EXPECT_EQ(boxes.shown[k - 1].text, "Button " + std::to_string(k) + " Input Acquired");
    EXPECT_EQ(setup.capturedItem[k - 1], PadMapItem::Buttons(int32_t{1} << (k - 1)));
  }
  EXPECT_EQ(boxes.shown.back().title, "Input Completed");
  EXPECT_EQ(boxes.shown.back().text, "Setup Complete.  Click Save and Exit to complete the setup.");
  EXPECT_EQ(setup.captureStep, kSetupComplete);
  EXPECT_EQ(view.RedButton(), -1);
  EXPECT_TRUE(view.beginSetupEnabled);
  // Nothing more is captured once the tenth is in.
  Press(1);
  EXPECT_EQ(boxes.shown.size(), static_cast<size_t>(kPadButtonCount + 1));
}

TEST_F(StepgridTest, WithoutAPadTheStepSaysSoAndWaitsForOneKeepingWhatWasCaptured) {
  pad.plugged = false;
  setup.BeginSetupClick();
  EXPECT_EQ(view.instruction, kNoPadText);
  EXPECT_EQ(view.RedButton(), 0);
  setup.CaptureTick();
  EXPECT_EQ(setup.captureStep, 1);

  pad.plugged = true;  // plugged in: the setup goes on
  setup.CaptureTick();
  EXPECT_EQ(view.instruction, kStepText);
  Press(1);
  Press(2);

  pad.plugged = false;  // pulled out while waiting for the right button
  setup.CaptureTick();
  EXPECT_EQ(view.instruction, kNoPadText);
  EXPECT_EQ(setup.captureStep, 3);
  EXPECT_EQ(view.RedButton(), 2);

  pad.plugged = true;
  setup.CaptureTick();
  EXPECT_EQ(view.instruction, kStepText);
  Press(4);
  EXPECT_EQ(setup.captureStep, 4);
  EXPECT_EQ(setup.capturedItem[0], PadMapItem::Buttons(1));
  EXPECT_EQ(setup.capturedItem[1], PadMapItem::Buttons(2));
  EXPECT_EQ(setup.capturedItem[2], PadMapItem::Buttons(4));
  EXPECT_EQ(boxes.shown.size(), 3u);  // one box per capture, none for the pad
}

TEST_F(StepgridTest, TicksWhileABoxIsOpenCaptureNothing) {
  setup.BeginSetupClick();
  // The player lets go of button 1 and steps on button 2 before closing the box.
  boxes.whileOpen = [&] {
    boxes.whileOpen = nullptr;
    pad.held = Buttons(2);
    for (int tick = 0; tick < 100; ++tick) setup.CaptureTick();
    pad.held = {};
  };
  Press(1);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(setup.capturedItem[0], PadMapItem::Buttons(1));
  EXPECT_FALSE(setup.capturedItem[1].has_value());
  EXPECT_EQ(setup.captureStep, 2);
}

TEST_F(StepgridTest, AButtonHeldAcrossItsBoxIsCapturedAgainForTheNextButton) {
  setup.BeginSetupClick();
  pad.held = Buttons(4);
  setup.CaptureTick();
  setup.CaptureTick();
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, "Button 2 Input Acquired");
  EXPECT_EQ(setup.capturedItem[0], PadMapItem::Buttons(4));
  EXPECT_EQ(setup.capturedItem[1], PadMapItem::Buttons(4));
  EXPECT_EQ(view.RedButton(), 2);
}

TEST_F(StepgridTest, BeginSetupAfterACompletedSetupStartsOverAtTheFirstButton) {
  CompleteSetup();
  setup.BeginSetupClick();
  EXPECT_EQ(setup.captureStep, 1);
  EXPECT_EQ(view.RedButton(), 0);
  EXPECT_FALSE(view.beginSetupEnabled);
  Press(1024);
  setup.SaveAndExitClick();
  EXPECT_EQ(SavedFile(), "1024,2,4,8,16,32,64,128,256,512\r\n");
}

TEST_F(StepgridTest, RestartShowsTheDialogAgainAndKeepsTheMasks) {
  setup.BeginSetupClick();
  Press(1);
  Press(2);
  Press(4);
  setup.RestartClick();
  EXPECT_EQ(setup.captureStep, 0);
  EXPECT_EQ(view.instruction, kStartText);
  EXPECT_EQ(view.RedButton(), -1);
  EXPECT_TRUE(view.beginSetupEnabled);
  Press(8);  // not capturing any more
  EXPECT_EQ(boxes.shown.size(), 3u);
  setup.SaveAndExitClick();
  EXPECT_EQ(SavedFile(), "1,2,4,,,,,,,0\r\n");
  EXPECT_TRUE(view.ended);
}

}  // namespace
}  // namespace stepgrid
