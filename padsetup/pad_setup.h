#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/pad_button_map.h"
#include "padsetup/setup_interfaces.h"

namespace stepgrid {

// captureStep once all ten pad buttons are captured.
inline constexpr int16_t kSetupComplete = kPadButtonCount + 1;

// Stepgrid's dialog without its toolkit: the step counter, the captured masks,
// the 10 ms capture tick and the save. The FLTK window forwards its events here.
class PadSetup {
 public:
  // Starts from the map at platform.mapPath when there is one that reads cleanly.
  explicit PadSetup(const SetupPlatform& platform);

  uint32_t padButtons = 0;  // the buttons word of the last poll
  // 0 before a setup, k while waiting for pad button k, kSetupComplete after the tenth.
  int16_t captureStep = 0;
  // capturedMask[k - 1] holds pad button k: its mask in the map on disk when one
  // reads cleanly, until captured anew; empty while neither (Start is then saved as 0).
  std::array<CapturedMask, kPadButtonCount> capturedMask;

  void ShowOpening();  // the dialog as it opens, and again on Restart
  void BeginSetupClick();
  void CaptureTick();  // every 10 ms
  void RestartClick();
  void SaveAndExitClick();
  void AdvanceStep();

 private:
  void CaptureButtons();
  // The instruction during a step: what to press, or that the setup waits for a pad.
  void ShowStepInstruction(bool padPluggedIn);
  void ShowBox(const std::string& title, const std::string& text);

  SetupView& view_;
  MessageBoxes& boxes_;
  PadPoll& pad_;
  PadMotion& motion_;
  std::string mapPath_;
  std::string noPlaceForMap_;
  // Capture ticks keep arriving while a box is open; none of them may capture.
  bool boxOpen_ = false;
  // The hat or stick warning is given once per step.
  bool motionReported_ = false;
  // The instruction says that no pad is plugged in; the setup waits for one.
  bool instructionSaysNoPad_ = false;
};

}  // namespace stepgrid
