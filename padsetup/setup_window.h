#pragma once
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>

#include <array>
#include <functional>
#include <string>

#include "padsetup/pad_setup.h"
#include "padsetup/setup_interfaces.h"

namespace stepgrid {

// FLTK draws "@" in a label as the start of a symbol, so a path such as
// ".../me@host" would be cut short: every "@" is doubled, which FLTK draws as one.
std::string EscapeSymbols(const std::string& text);

// Stepgrid's fixed window in FLTK: the pad diagram, the instruction and the
// three buttons, shown to and clicked for the capture logic in PadSetup.
class SetupWindow : public Fl_Double_Window, public SetupView, public MessageBoxes {
 public:
  SetupWindow();
  // Routes the three buttons' clicks to the capture logic.
  void Bind(PadSetup& setup);
  // Shows the dialog and runs it until it closes, calling captureTick every 10 ms
  // (also while a message box is open).
  void Run(std::function<void()> captureTick);
  // Names the pad being set up in the title, so a player with two devices
  // knows which one listens: "Stepgrid: <name>", or "Stepgrid" without one.
  void ShowPadName(const std::string& name);

  void SetInstruction(const std::string& text) override;
  void SetDiagramButtonColor(int index, DiagramColor color) override;
  void SetBeginSetupEnabled(bool enabled) override;
  void CloseAndEnd() override;
  void Show(const std::string& title, const std::string& text) override;

 private:
  // The window owns its widgets and deletes them with itself.
  Fl_Box* instruction_;
  Fl_Button* beginSetup_;
  Fl_Button* restart_;
  Fl_Button* saveAndExit_;
  std::array<Fl_Box*, kPadButtonCount> diagramButtons_{};
  std::string padName_;
};

}  // namespace stepgrid
