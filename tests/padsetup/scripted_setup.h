#pragma once
// Stepgrid's PadSetup wired to a scripted pad, scripted boxes and a recording view,
// saving into a fresh temporary program folder.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "padsetup/pad_setup.h"
#include "tests/support/pad_inputs.h"

// Items in test messages as the map file writes them.
inline void PrintTo(const PadMapItem& item, std::ostream* out) { *out << FormatPadMapItem(item); }

namespace stepgrid {

// The instruction's texts, as the player reads them.
inline constexpr const char* kStartText = "Click Begin Setup to start.";
inline constexpr const char* kStepText = "press the corresponding button on your pad to match the diagram.";
inline constexpr const char* kNoPadText = "No pad is plugged in. Plug one in to go on; Stepgrid waits for it.";

class ScriptedPad : public PadPoll {
 public:
  PadInputs held;       // what every poll reads
  bool plugged = true;  // an unplugged pad holds nothing
  PadInputs Poll() override { return plugged ? held : PadInputs{}; }
  bool PluggedIn() const override { return plugged; }
};

class RecordingView : public SetupView {
 public:
  std::string instruction;
  std::array<DiagramColor, kPadButtonCount> diagram{};
  bool beginSetupEnabled = false;
  bool ended = false;
  void SetInstruction(const std::string& text) override { instruction = text; }
  void SetDiagramButtonColor(int index, DiagramColor color) override { diagram.at(index) = color; }
  void SetBeginSetupEnabled(bool enabled) override { beginSetupEnabled = enabled; }
  void CloseAndEnd() override { ended = true; }
  int RedButton() const;                 // the one red rectangle, -1 when none is
  std::vector<int> BlueButtons() const;  // the rectangles lit as held
};

struct ShownBox {
  std::string title;
  std::string text;
};

class ScriptedBoxes : public MessageBoxes {
 public:
  std::vector<ShownBox> shown;
  std::function<void()> whileOpen;  // runs while each box is open, before the player closes it
  void Show(const std::string& title, const std::string& text) override {
    shown.push_back({title, text});
    if (whileOpen) whileOpen();
  }
};

class StepgridTest : public ::testing::Test {
 protected:
  StepgridTest();
  ~StepgridTest() override;

  // One press on the pad: held for one tick, released for the next.
  void Press(const PadInputs& held);
  void Press(uint32_t buttons) { Press(Buttons(buttons)); }
  // Begin Setup, then pad buttons 1 to 10 pressed as joystick buttons 1 to 10.
  void CompleteSetup();
  std::string SavedFile() const;

  std::string programFolder;
  std::string mapPath;
  ScriptedPad pad;
  RecordingView view;
  ScriptedBoxes boxes;
  PadSetup setup;
};

}  // namespace stepgrid
