// The pad shown live on the diagram before and after a setup: the positions
// whose items are held light blue, and held inputs that no item takes are
// named in the label.
#include <filesystem>
#include <fstream>
#include <vector>

#include "scripted_setup.h"

namespace stepgrid {
namespace {

struct LiveCase {
  const char* name;
  PadInputs held;
  std::vector<int> lit;  // positions shown blue
  const char* label;
};

TEST_F(StepgridTest, HeldInputsLightTheirPositionsOfTheMapOnDiskAndTheRestAreNamed) {
  std::filesystem::create_directories(std::filesystem::path(mapPath).parent_path());
  // Select is two buttons held together.
  std::ofstream(mapPath, std::ios::binary) << "hat0.up,1,hat0.right,2,hat0.down,4,hat0.left,8,48,axis1+\r\n";
  PadSetup started({view, boxes, pad, mapPath, {}});
  started.ShowOpening();
  const LiveCase kCases[] = {
      {"nothing", {}, {}, kStartText},
      {"hat 0 up", Hat(0, kHatUp), {0}, kStartText},
      {"hat 0 up-right, a diagonal", Hat(0, kHatUp | kHatRight), {0, 2}, kStartText},
      {"buttons 1 and 2 together, an eat", Buttons(3), {1, 3}, kStartText},
      {"buttons 5 and 6, Select's pair", Buttons(48), {8}, kStartText},
      {"button 5 alone, half of Select's pair", Buttons(16), {}, kStartText},
      {"axis 1 +", Axis(1, kAxisPositive), {9}, kStartText},
      {"axis 1 -", Axis(1, kAxisNegative), {}, "Axis 1 - is not assigned."},
      {"button 14", Buttons(1 << 13), {}, "Button 14 is not assigned."},
      {"hat 1 left", Hat(1, kHatLeft), {}, "Hat 1 left is not assigned."},
      {"button 1 with button 32", Buttons(0x80000001), {1}, "Button 32 is not assigned."},
      {"two not assigned", Buttons(1 << 13) | Hat(1, kHatLeft), {}, "Button 14 and Hat 1 left are not assigned."},
      {"five not assigned", Buttons(0x1F00), {}, "Button 9, Button 10, Button 11 and 2 more are not assigned."},
  };
  for (const LiveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    pad.held = c.held;
    started.CaptureTick();
    EXPECT_EQ(view.BlueButtons(), c.lit);
    EXPECT_EQ(view.instruction, c.label);
    pad.held = {};  // let go: all green, the usual text
    started.CaptureTick();
    EXPECT_TRUE(view.BlueButtons().empty());
    EXPECT_EQ(view.instruction, kStartText);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StepgridTest, TheLiveViewFollowsTheMapJustCapturedAndRestsDuringASetup) {
  CompleteSetup();  // joystick buttons 1 to 10
  pad.held = Buttons(4);
  setup.CaptureTick();
  EXPECT_EQ(view.BlueButtons(), std::vector<int>{2});
  EXPECT_EQ(view.instruction, kStepText);

  setup.BeginSetupClick();  // still held: the lit position goes, up is asked for
  EXPECT_TRUE(view.BlueButtons().empty());
  EXPECT_EQ(view.RedButton(), 0);
  setup.CaptureTick();  // captured as up
  pad.held = Buttons(4);
  setup.CaptureTick();  // and as up-right: the steps show no held input
  EXPECT_TRUE(view.BlueButtons().empty());
  EXPECT_EQ(view.RedButton(), 2);
  EXPECT_EQ(view.instruction, kStepText);

  setup.RestartClick();
  setup.CaptureTick();
  EXPECT_EQ(view.BlueButtons(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(view.instruction, kStartText);
}

}  // namespace
}  // namespace stepgrid
