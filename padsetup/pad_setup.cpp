#include "padsetup/pad_setup.h"

namespace stepgrid {

namespace {

constexpr const char* kStartText = "Click Begin Setup to start.";
constexpr const char* kStepText = "press the corresponding button on your pad to match the diagram.";
constexpr const char* kNoPadText = "No pad is plugged in. Plug one in to go on; Stepgrid waits for it.";
constexpr const char* kCompleteText = "Setup Complete.  Click Save and Exit to complete the setup.";
// The game holds every mask in a signed 16-bit field: joystick buttons 1 to 15.
constexpr uint32_t kLargestUsableMask = 32767;
constexpr int kFirstUnusableButton = 16;

// "Joystick button 16" or "Joystick buttons 16, 17": the buttons of the mask the game cannot hold.
std::string UnusableButtons(uint32_t mask) {
  std::string numbers;
  int count = 0;
  for (int button = kFirstUnusableButton; button <= 32; ++button) {
    if (mask & (uint32_t{1} << (button - 1))) {
      numbers += (count++ > 0 ? ", " : "") + std::to_string(button);
    }
  }
  return (count == 1 ? "Joystick button " : "Joystick buttons ") + numbers;
}

std::string RefusalText(uint32_t mask, int step) {
  return UnusableButtons(mask) + " cannot be used: the game reads only joystick buttons 1 to 15. " +
         "Nothing was stored. Set the pad to send a lower button number if it can, then press the " +
         kPadButtonNames[step - 1] + " button again.";
}

std::string MotionText(int step) {
  return std::string("Your pad sent that press as a hat or stick movement, not as a button, ") +
         "and the game reads only buttons. Switch the pad to its button mode if it has one, then press the " +
         kPadButtonNames[step - 1] + " button again.";
}

// The masks of the map on disk when it reads cleanly, else none. A saved 0 (an
// empty item reads so) assigns no button: it stays a position never captured.
std::array<CapturedMask, kPadButtonCount> SavedMasks(const std::string& mapPath) {
  std::array<CapturedMask, kPadButtonCount> masks{};
  if (mapPath.empty()) return masks;
  const PadButtonMapResult saved = ReadPadButtonMapFile(mapPath);
  if (!saved.map) return masks;
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (saved.map->masks[i] != 0) masks[i] = saved.map->masks[i];
  }
  return masks;
}

}  // namespace

PadSetup::PadSetup(const SetupPlatform& platform)
    : capturedMask(SavedMasks(platform.mapPath)),
      view_(platform.view),
      boxes_(platform.boxes),
      pad_(platform.pad),
      motion_(platform.motion),
      mapPath_(platform.mapPath),
      noPlaceForMap_(platform.noPlaceForMap) {}

void PadSetup::ShowOpening() {
  view_.SetInstruction(kStartText);
  for (int i = 0; i < kPadButtonCount; ++i) view_.SetDiagramButtonColor(i, DiagramColor::Green);
  view_.SetBeginSetupEnabled(true);
  captureStep = 0;
}

void PadSetup::BeginSetupClick() {
  captureStep = 0;
  view_.SetBeginSetupEnabled(false);
  AdvanceStep();
}

void PadSetup::CaptureTick() {
  if (boxOpen_) return;
  padButtons = pad_.PollButtons();
  if (captureStep < 1 || captureStep > kPadButtonCount) return;
  // The instruction follows the pad as it is plugged in and pulled out; without one the step waits.
  const bool padPluggedIn = pad_.PluggedIn();
  if (padPluggedIn == instructionSaysNoPad_) ShowStepInstruction(padPluggedIn);
  if (!padPluggedIn) return;
  if (padButtons != 0) {
    CaptureButtons();
  } else if (!motionReported_ && motion_.HatOrAxisMoved()) {
    motionReported_ = true;
    ShowBox("Input", MotionText(captureStep));
  }
}

void PadSetup::CaptureButtons() {
  const int k = captureStep;
  if (padButtons > kLargestUsableMask) {
    ShowBox("Input", RefusalText(padButtons, k));
    return;
  }
  ShowBox("Input", "Button " + std::to_string(k) + " Input Acquired");
  // No tick polls while the box is open, so this is the press that opened it.
  capturedMask[k - 1] = static_cast<int32_t>(padButtons);
  AdvanceStep();
}

void PadSetup::AdvanceStep() {
  ++captureStep;
  motionReported_ = false;
  ShowStepInstruction(pad_.PluggedIn());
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

void PadSetup::ShowStepInstruction(bool padPluggedIn) {
  instructionSaysNoPad_ = !padPluggedIn;
  view_.SetInstruction(padPluggedIn ? kStepText : kNoPadText);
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
  const std::string error = WritePadButtonMapFile(mapPath_, capturedMask);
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
