#pragma once
#include <string>

#include "common/pad_poll.h"

// The small interfaces through which Stepgrid's capture logic sees its window
// and message boxes; the pad it sees through common/. The FLTK window and SDL
// implement them; tests script them.

// A pad button on the diagram: red while it is the one asked for; blue while
// its input is held, before and after a setup; green otherwise.
enum class DiagramColor { Green, Red, Blue };

// The dialog's controls as the capture logic changes them.
class SetupView {
 public:
  virtual ~SetupView() = default;
  // The text beside the diagram: what to do next, or the held inputs no item takes.
  virtual void SetInstruction(const std::string& text) = 0;
  // index 0 to 9: the pad diagram's rectangles in map file order.
  virtual void SetDiagramButtonColor(int index, DiagramColor color) = 0;
  virtual void SetBeginSetupEnabled(bool enabled) = 0;
  // Save And Exit succeeded: close the window and end the program.
  virtual void CloseAndEnd() = 0;
};

// Modal message boxes with only an OK button; Show returns once it is closed.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

// What Stepgrid's PadSetup is wired to.
struct SetupPlatform {
  SetupView& view;
  MessageBoxes& boxes;
  PadPoll& pad;
  std::string mapPath;  // program folder + "/components/joystick/buttons.txt"
  // Empty when there is a mapPath; else why the map has no place (no home folder).
  std::string noPlaceForMap;
};
