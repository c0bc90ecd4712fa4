#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/pad_button_map.h"
#include "padsetup/setup_interfaces.h"

namespace stepgrid {

// captureStep once all ten pad buttons are captured.
inline constexpr int16_t kSetupComplete = kPadButtonCount + 1;

// Stepgrid's dialog without its toolkit: the step counter, the captured items,
// the 10 ms capture tick, the pad shown live between setups, and the save. The
// FLTK window forwards its events here.
class PadSetup {
 public:
  // Starts from the map at platform.mapPath when there is one that reads cleanly.
  explicit PadSetup(const SetupPlatform& platform);

  // 0 before a setup, k while waiting for pad button k, kSetupComplete after the tenth.
  int16_t captureStep = 0;
  // capturedItem[k - 1] holds pad button k: its item in the map on disk when one
  // reads cleanly, until captured anew; empty while neither (Start is then saved as 0).
  std::array<CapturedItem, kPadButtonCount> capturedItem;

  void ShowOpening();  // the dialog as it opens, and again on Restart
  void BeginSetupClick();
  void CaptureTick();  // every 10 ms
  void RestartClick();
  void SaveAndExitClick();
  void AdvanceStep();

 private:
  // While waiting for a pad button: captures what the pad holds.
  void CaptureHeld(const PadInputs& held);
  void Capture(const PadMapItem& item);
  // Before and after a setup: the positions whose items are held light up, and
  // the label names held inputs that no item takes.
  void ShowHeld(const PadInputs& held);
  void ShowInstruction(const std::string& text);
  void ShowBox(const std::string& title, const std::string& text);

  SetupView& view_;
  MessageBoxes& boxes_;
  PadPoll& pad_;
  std::string mapPath_;
  std::string noPlaceForMap_;
  // Capture ticks keep arriving while a box is open; none of them may capture.
  bool boxOpen_ = false;
  std::string instruction_;                  // the label as shown
  std::array<bool, kPadButtonCount> lit_{};  // the positions shown as held
};

}  // namespace stepgrid
