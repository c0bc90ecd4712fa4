#include "padsetup/pad_setup.h"

#include <optional>

#include "padsetup/captured_input.h"
#include "padsetup/live_view.h"

namespace stepgrid {

namespace {

constexpr const char* kStartText = "Click Begin Setup to start.";
constexpr const char* kStepText = "press the corresponding button on your pad to match the diagram.";
constexpr const char* kNoPadText = "No pad is plugged in. Plug one in to go on; Stepgrid waits for it.";
constexpr const char* kTwoWaysText = "Two directions at once: press only the red button.";
constexpr const char* kCompleteText = "Setup Complete.  Click Save and Exit to complete the setup.";

// The items of the map on disk when it reads cleanly, else none. A saved 0 (an
// empty item reads so) assigns nothing: it stays a position never captured.
std::array<CapturedItem, kPadButtonCount> SavedItems(const std::string& mapPath) {
  std::array<CapturedItem, kPadButtonCount> items{};
  if (mapPath.empty()) return items;
  const PadButtonMapResult saved = ReadPadButtonMapFile(mapPath);
  if (!saved.map) return items;
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (saved.map->items[i] != PadMapItem::Buttons(0)) items[i] = saved.map->items[i];
  }
  return items;
}

}  // namespace

PadSetup::PadSetup(const SetupPlatform& platform)
    : capturedItem(SavedItems(platform.mapPath)),
      view_(platform.view),
      boxes_(platform.boxes),
      pad_(platform.pad),
      mapPath_(platform.mapPath),
      noPlaceForMap_(platform.noPlaceForMap) {}

void PadSetup::ShowOpening() {
  ShowInstruction(kStartText);
  for (int i = 0; i < kPadButtonCount; ++i) view_.SetDiagramButtonColor(i, DiagramColor::Green);
  lit_ = {};
  view_.SetBeginSetupEnabled(true);
  captureStep = 0;
}

void PadSetup::BeginSetupClick() {
  captureStep = 0;
  ShowHeld({});  // what was lit goes back to green
  view_.SetBeginSetupEnabled(false);
  AdvanceStep();
}

void PadSetup::CaptureTick() {
  if (boxOpen_) return;
  const PadInputs held = pad_.Poll();
  if (captureStep >= 1 && captureStep <= kPadButtonCount) {
    CaptureHeld(held);
  } else {
    ShowHeld(held);
  }
}

void PadSetup::CaptureHeld(const PadInputs& held) {
  // The instruction follows the pad as it is plugged in and pulled out; without one the step waits.
  if (!pad_.PluggedIn()) {
    ShowInstruction(kNoPadText);
    return;
  }
  if (instruction_ == kNoPadText) ShowInstruction(kStepText);
  if (!held.Any()) return;
  if (const std::optional<PadMapItem> item = CapturedInput(held)) {
    Capture(*item);
  } else {
    ShowInstruction(kTwoWaysText);
  }
}

void PadSetup::Capture(const PadMapItem& item) {
  const int k = captureStep;
  ShowBox("Input", "Button " + std::to_string(k) + " Input Acquired");
  // No tick polls while the box is open, so this is the press that opened it.
  capturedItem[k - 1] = item;
  AdvanceStep();
}

void PadSetup::AdvanceStep() {
  ++captureStep;
  ShowInstruction(pad_.PluggedIn() || captureStep == kSetupComplete ? kStepText : kNoPadText);
  if (captureStep == 1) {
    view_.SetDiagramButtonColor(0, DiagramColor::Red);
  } else if (captureStep <= kPadButtonCount) {
    view_.SetDiagramButtonColor(captureStep - 2, DiagramColor::Green);
    view_.SetDiagramButtonColor(captureStep - 1, DiagramColor::Red);
  } else {
    view_.SetBeginSetupEnabled(true);
    ShowBox("Input Completed", kCompleteText);
    view_.SetDiagramButtonColor(kPadButtonCount - 1, DiagramColor::Green);
  }
}

void PadSetup::ShowHeld(const PadInputs& held) {
  const std::array<bool, kPadButtonCount> lit = HeldPositions(held, capturedItem);
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (lit[i] != lit_[i]) view_.SetDiagramButtonColor(i, lit[i] ? DiagramColor::Blue : DiagramColor::Green);
  }
  lit_ = lit;
  const std::string unassigned = UnassignedText(held, capturedItem);
  if (!unassigned.empty()) {
    ShowInstruction(unassigned);
  } else {
    ShowInstruction(captureStep == 0 ? kStartText : kStepText);
  }
}

void PadSetup::ShowInstruction(const std::string& text) {
  if (text == instruction_) return;
  instruction_ = text;
  view_.SetInstruction(text);
}

void PadSetup::RestartClick() { ShowOpening(); }

void PadSetup::SaveAndExitClick() {
  // The dialog still opened, so a pad can be tried out; only the save has nowhere to go.
  if (mapPath_.empty()) {
    ShowBox("Save And Exit", "Could not save the pad button map: " + noPlaceForMap_ +
                                 "\n\nThe captured buttons are kept, but Stepgrid must be started again "
                                 "with a home folder to save them.");
    return;
  }
  const std::string error = WritePadButtonMapFile(mapPath_, capturedItem);
  if (!error.empty()) {
    ShowBox("Save And Exit",
            error + "\n\nThe captured buttons are kept: put this right and click Save And Exit again.");
    return;
  }
  view_.CloseAndEnd();
}

void PadSetup::ShowBox(const std::string& title, const std::string& text) {
  boxOpen_ = true;
  boxes_.Show(title, text);
  boxOpen_ = false;
}

}  // namespace stepgrid
