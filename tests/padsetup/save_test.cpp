// Save And Exit: the file the game reads, and what happens when it cannot be written.
#include <filesystem>
#include <fstream>
#include <vector>

#include "scripted_setup.h"

namespace stepgrid {
namespace {

namespace fs = std::filesystem;

TEST_F(StepgridTest, AFullSetupSavesTheMapTheGameReadsBack) {
  CompleteSetup();
  setup.SaveAndExitClick();  // the components/joystick folder does not exist yet
  EXPECT_EQ(SavedFile(), "1,2,4,8,16,32,64,128,256,512\r\n");
  EXPECT_TRUE(view.ended);

  const PadButtonMapResult read = ReadPadButtonMapFile(mapPath);
  ASSERT_TRUE(read.map.has_value()) << read.error;
  for (int i = 0; i < kPadButtonCount; ++i) {
    EXPECT_EQ(read.map->items[i], PadMapItem::Buttons(1 << i)) << kPadButtonNames[i];
  }
}

// A pad that sends its four arrows on a hat, its corners as buttons, Select as
// joystick button 32 and Start on a stick: the map says so, and the reader
// gives those items back.
TEST_F(StepgridTest, AHatPadSavesHatItemsThatTheMapReaderReadsBack) {
  const std::array<PadInputs, kPadButtonCount> kPresses = {
      Hat(0, kHatUp), Buttons(1),       Hat(0, kHatRight), Buttons(2),          Hat(0, kHatDown),
      Buttons(4),     Hat(0, kHatLeft), Buttons(8),        Buttons(0x80000000), Axis(1, kAxisPositive)};
  setup.BeginSetupClick();
  for (const PadInputs& held : kPresses) Press(held);
  setup.SaveAndExitClick();
  EXPECT_EQ(SavedFile(), "hat0.up,1,hat0.right,2,hat0.down,4,hat0.left,8,2147483648,axis1+\r\n");

  const PadButtonMapResult read = ParsePadButtonMap(SavedFile(), mapPath);
  ASSERT_TRUE(read.map.has_value()) << read.error;
  const PadButtonMap expected{{PadMapItem::Hat(0, kHatUp), PadMapItem::Buttons(1), PadMapItem::Hat(0, kHatRight),
                               PadMapItem::Buttons(2), PadMapItem::Hat(0, kHatDown), PadMapItem::Buttons(4),
                               PadMapItem::Hat(0, kHatLeft), PadMapItem::Buttons(8), PadMapItem::Buttons(0x80000000),
                               PadMapItem::Axis(1, kAxisPositive)}};
  EXPECT_EQ(read.map->items, expected.items);
}

TEST_F(StepgridTest, SaveBeforeBeginSetupWritesNineEmptyItemsAndAZero) {
  setup.SaveAndExitClick();
  EXPECT_EQ(SavedFile(), ",,,,,,,,,0\r\n");
  EXPECT_TRUE(view.ended);
  const PadButtonMapResult read = ReadPadButtonMapFile(mapPath);
  ASSERT_TRUE(read.map.has_value()) << read.error;
  EXPECT_EQ(read.map->items, PadButtonMap{}.items);
}

// Stepgrid started with a map beside it: a position not captured anew keeps its
// saved item, so a working map survives a Save And Exit with nothing captured.
TEST_F(StepgridTest, AMapThatReadsCleanlyIsKeptWhereNothingIsCapturedAnew) {
  struct KeptCase {
    const char* name;
    const char* saved;
    std::vector<uint32_t> presses;  // after Begin Setup, for pad buttons 1, 2, ...
    const char* written;
  };
  const KeptCase kCases[] = {
      {"a full map, nothing captured", "1,2,4,8,16,32,64,128,256,512\r\n", {}, "1,2,4,8,16,32,64,128,256,512\r\n"},
      {"a partial map, nothing captured", "1,2,,,,,,,,0\r\n", {}, "1,2,,,,,,,,0\r\n"},
      {"a full map, two captured anew",
       "1,2,4,8,16,32,64,128,256,512\r\n",
       {1024, 2048},
       "1024,2048,4,8,16,32,64,128,256,512\r\n"},
      {"a partial map, one captured anew", "1,,,,,,,,,16384\r\n", {8}, "8,,,,,,,,,16384\r\n"},
      {"a map of hats and axes, one captured anew",
       "hat0.up,hat1.right,axis0-,axis7+,-1,4294967295,,,,0\r\n",
       {2},
       "2,hat1.right,axis0-,axis7+,-1,4294967295,,,,0\r\n"},
      {"a map that does not read cleanly", "1,2,x4,8,16,32,64,128,256,512\r\n", {}, ",,,,,,,,,0\r\n"},
  };
  fs::create_directories(fs::path(mapPath).parent_path());
  for (const KeptCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::ofstream(mapPath, std::ios::binary | std::ios::trunc) << c.saved;
    PadSetup started({view, boxes, pad, mapPath, {}});
    started.ShowOpening();
    if (!c.presses.empty()) started.BeginSetupClick();
    for (uint32_t buttons : c.presses) {
      pad.held = Buttons(buttons);
      started.CaptureTick();
      pad.held = {};
      started.CaptureTick();
    }
    started.SaveAndExitClick();
    EXPECT_EQ(SavedFile(), c.written);
  }
}

// Ways the map cannot be written; each undoes itself so that the next save works.
struct BlockedCase {
  const char* name;
  const char* reason;  // as the message gives it
  std::function<void(const fs::path& folder, const fs::path& map)> block;
};

TEST_F(StepgridTest, AnUnwritableMapIsReportedAndTheSetupKeptForAnotherSave) {
  const BlockedCase kCases[] = {
      {"a folder where the file should be", "Is a directory",
       [](const fs::path&, const fs::path& map) { fs::create_directories(map); }},
      {"a file where the folder should be", "cannot be created",
       [](const fs::path& folder, const fs::path&) {
         fs::remove_all(folder / "components");
         std::ofstream(folder / "components") << "x";
       }},
  };
  setup.BeginSetupClick();
  Press(1);
  Press(2);
  for (const BlockedCase& c : kCases) {
    SCOPED_TRACE(c.name);
    c.block(programFolder, mapPath);
    boxes.shown.clear();
    setup.SaveAndExitClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Save And Exit");
    const std::string& text = boxes.shown[0].text;
    EXPECT_EQ(text.rfind("Could not write " + mapPath + ": ", 0), 0u) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_NE(text.find("The captured buttons are kept: put this right and click Save And Exit again."),
              std::string::npos)
        << text;
    EXPECT_FALSE(view.ended);
    EXPECT_EQ(setup.captureStep, 3);  // the setup goes on where it was

    fs::remove_all(fs::path(programFolder) / "components");
    setup.SaveAndExitClick();
    EXPECT_TRUE(view.ended);
    EXPECT_EQ(SavedFile(), "1,2,,,,,,,,0\r\n");
    view.ended = false;
  }
}

// No home folder and a program folder that may not be written: the dialog works,
// and Save And Exit says why it cannot save instead of ending.
TEST_F(StepgridTest, WithNoPlaceForTheMapSaveAndExitSaysWhyAndStaysOpen) {
  PadSetup homeless({view, boxes, pad, "", "there is no home folder"});
  homeless.BeginSetupClick();
  pad.held = Buttons(1);
  homeless.CaptureTick();
  pad.held = {};
  homeless.CaptureTick();
  const int step = homeless.captureStep;
  boxes.shown.clear();
  homeless.SaveAndExitClick();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Save And Exit");
  EXPECT_EQ(boxes.shown[0].text.rfind("Could not save the pad button map: there is no home folder", 0), 0u)
      << boxes.shown[0].text;
  EXPECT_FALSE(view.ended);
  EXPECT_EQ(homeless.captureStep, step);
}

}  // namespace
}  // namespace stepgrid
