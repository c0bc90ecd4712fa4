#pragma once
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>

#include <array>
#include <functional>

#include "padsetup/pad_setup.h"
#include "padsetup/setup_interfaces.h"

namespace stepgrid {

// Stepgrid's fixed dialog in FLTK: the controls as designed, shown to and
// clicked for the capture logic in PadSetup.
class SetupWindow : public Fl_Double_Window, public SetupView, public MessageBoxes {
 public:
  SetupWindow();
  // Routes the three buttons' clicks to the capture logic.
  void Bind(PadSetup& setup);
  // Shows the dialog and runs it until it closes, calling timerTick every 10 ms
  // (also while a message box is open).
  void Run(std::function<void()> timerTick);
  // Names the pad being set up in the title, so a player with two devices
  // knows which one listens: "Stepgrid: <name>", or "Stepgrid" without one.
  void ShowPadName(const std::string& name);

  void SetLabel1(const std::string& text) override;
  void SetShapeColor(int index, ShapeColor color) override;
  void SetBeginSetupEnabled(bool enabled) override;
  void CloseAndEnd() override;
  void Show(const std::string& title, const std::string& text) override;

 private:
  // The window owns its widgets and deletes them with itself.
  Fl_Box* label1_;
  Fl_Button* command1_;
  Fl_Button* command2_;
  Fl_Button* command3_;
  std::array<Fl_Box*, kPadButtonCount> shape1_{};
  std::string padName_;
};

}  // namespace stepgrid
