/*
 * Give each StepgridTest its own temporary program folder, with the map path inside it. Build a
 * PadSetup on the scripted pad, boxes and recording view, show the opening, and remove the folder
 * afterwards. Press drives a held tick and then a released one, and RecordingView reads the
 * diagram's colours back.
 */
#include "scripted_setup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace stepgrid {

namespace {

// Throwing here stops a test from running without a folder of its own.
std::string MakeTemporaryFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "stepgrid-test-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  return name;
}

}  // namespace

// Scans from position 0, so if several rectangles were red the lowest one would be returned.
int RecordingView::RedButton() const {
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (diagram[i] == DiagramColor::Red) return i;
  }
  return -1;
}

std::vector<int> RecordingView::BlueButtons() const {
  std::vector<int> blue;
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (diagram[i] == DiagramColor::Blue) blue.push_back(i);
  }
  return blue;
}

// Members are built in the header's order, so setup comes last and is given pad, view and boxes
// after they already exist.
StepgridTest::StepgridTest()
    : programFolder(MakeTemporaryFolder()),
      mapPath(programFolder + kPadButtonMapRelativePath),
      setup({view, boxes, pad, mapPath, {}}) {
  setup.ShowOpening();
}

StepgridTest::~StepgridTest() { std::filesystem::remove_all(programFolder); }

// The second tick polls an empty pad, so the next Press starts with nothing held.
void StepgridTest::Press(const PadInputs& held) {
  pad.held = held;
  setup.CaptureTick();
  pad.held = {};
  setup.CaptureTick();
}

void StepgridTest::CompleteSetup() {
  setup.BeginSetupClick();
  for (int i = 0; i < kPadButtonCount; ++i) Press(uint32_t{1} << i);
}

std::string StepgridTest::SavedFile() const {
  std::ifstream file(mapPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace stepgrid
