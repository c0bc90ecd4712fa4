// What a press is captured as: the buttons held as one mask (any of the 32
// buttons), else a hat's direction, else an axis's side; a press that points
// two ways at once waits for one.
#include "scripted_setup.h"

namespace stepgrid {
namespace {

struct CaptureCase {
  const char* name;
  PadInputs held;
  PadMapItem captured;
};

TEST_F(StepgridTest, APressIsCapturedAsItsButtonsElseItsHatDirectionElseItsAxisSide) {
  const CaptureCase kCases[] = {
      {"button 1", Buttons(1), PadMapItem::Buttons(1)},
      {"button 16", Buttons(0x8000), PadMapItem::Buttons(0x8000)},
      {"button 17", Buttons(0x10000), PadMapItem::Buttons(0x10000)},
      {"button 32", Buttons(0x80000000), PadMapItem::Buttons(0x80000000)},
      {"buttons 1, 16 and 17 together", Buttons(0x18001), PadMapItem::Buttons(0x18001)},
      {"hat 0 up", Hat(0, kHatUp), PadMapItem::Hat(0, kHatUp)},
      {"hat 1 left", Hat(1, kHatLeft), PadMapItem::Hat(1, kHatLeft)},
      {"axis 0 +", Axis(0, kAxisPositive), PadMapItem::Axis(0, kAxisPositive)},
      {"axis 7 -", Axis(7, kAxisNegative), PadMapItem::Axis(7, kAxisNegative)},
      {"a button with a hat", Buttons(4) | Hat(0, kHatDown), PadMapItem::Buttons(4)},
      {"a hat with an axis", Hat(1, kHatRight) | Axis(0, kAxisNegative), PadMapItem::Hat(1, kHatRight)},
  };
  // Up, and Start, which takes any kind of input as the others do.
  for (const int k : {1, kPadButtonCount}) {
    for (const CaptureCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + ", pad button " + std::to_string(k));
      setup.BeginSetupClick();
      for (int before = 1; before < k; ++before) Press(uint32_t{1} << (before - 1));
      boxes.shown.clear();
      Press(c.held);
      ASSERT_FALSE(boxes.shown.empty());
      EXPECT_EQ(boxes.shown[0].text, "Button " + std::to_string(k) + " Input Acquired");
      EXPECT_EQ(setup.capturedItem[k - 1], c.captured);
      EXPECT_EQ(setup.captureStep, k + 1);
    }
  }
}

struct TwoWaysCase {
  const char* name;
  PadInputs twoWays;  // not captured
  PadInputs oneWay;   // what the press settles on: captured
  PadMapItem captured;
};

TEST_F(StepgridTest, APressPointingTwoWaysAtOnceIsSaidAndWaitsUntilOneWayIsHeldAlone) {
  const TwoWaysCase kCases[] = {
      {"hat 0 up-right", Hat(0, kHatUp | kHatRight), Hat(0, kHatUp), PadMapItem::Hat(0, kHatUp)},
      {"axis 2 both ways within one poll", Axis(2, kAxisNegative | kAxisPositive), Axis(2, kAxisPositive),
       PadMapItem::Axis(2, kAxisPositive)},
  };
  for (const TwoWaysCase& c : kCases) {
    SCOPED_TRACE(c.name);
    setup.BeginSetupClick();
    boxes.shown.clear();
    pad.held = c.twoWays;
    setup.CaptureTick();
    setup.CaptureTick();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(setup.captureStep, 1);
    EXPECT_EQ(view.instruction, "Two directions at once: press only the red button.");
    Press(c.oneWay);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(setup.capturedItem[0], c.captured);
    EXPECT_EQ(view.instruction, kStepText);
  }
}

}  // namespace
}  // namespace stepgrid
