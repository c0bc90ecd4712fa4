#include "padsetup/setup_window.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "padsetup/setup_layout.h"

namespace stepgrid {

namespace {

constexpr size_t kBoxLineLength = 64;
constexpr double kCaptureTickSeconds = 0.01;

// What FLTK reports, as one line naming Stepgrid. FLTK names the display it
// could not open, which is nothing at all when DISPLAY is unset.
void ReportLine(const char* format, va_list arguments) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, arguments);
  std::string line = text;
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
  constexpr std::string_view kNoDisplay = "Can't open display:";
  if (line.starts_with(kNoDisplay)) {
    const std::string name = line.substr(kNoDisplay.size());
    line = "cannot open the display" + (name.empty() ? std::string(" (DISPLAY not set)") : name);
  }
  std::fprintf(stderr, "Stepgrid: %s\n", line.c_str());
}

void ReportAndGoOn(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ReportLine(format, arguments);
  va_end(arguments);
}

[[noreturn]] void ReportAndEnd(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ReportLine(format, arguments);
  va_end(arguments);
  std::exit(1);
}

template <typename Widget>
Widget* Place(PixelRect r, const char* text = nullptr) {
  return new Widget(r.x, r.y, r.w, r.h, text);
}

// Blue, not yellow, for a held input: to a red-green colour-blind player yellow
// and green look alike.
Fl_Color ToFlColor(DiagramColor color) {
  switch (color) {
    case DiagramColor::Red:
      return fl_rgb_color(255, 0, 0);
    case DiagramColor::Blue:
      return fl_rgb_color(0, 0, 255);
    case DiagramColor::Green:
      break;
  }
  return fl_rgb_color(0, 255, 0);
}

// A label of the dialog: transparent, black, centred across its width from the top.
void StyleLabel(Fl_Box* label, int fontSize, Fl_Align wrap) {
  label->box(FL_NO_BOX);
  label->labelfont(FL_HELVETICA);
  label->labelsize(fontSize);
  label->labelcolor(FL_BLACK);
  label->align(FL_ALIGN_TOP | FL_ALIGN_INSIDE | wrap);
}

// fl_message draws each line at full length: break long texts between words.
std::string WrapLines(const std::string& text, size_t width) {
  std::string wrapped;
  size_t lineLength = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    const std::string word = text.substr(start, end - start);
    if (lineLength > 0 && lineLength + 1 + word.size() > width) {
      wrapped += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      wrapped += ' ';
      ++lineLength;
    }
    wrapped += word;
    lineLength += word.size();
    if (end < text.size() && text[end] == '\n') {
      wrapped += '\n';
      lineLength = 0;
    }
    start = end + 1;
  }
  return wrapped;
}

}  // namespace

std::string EscapeSymbols(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '@') escaped += '@';
    escaped += c;
  }
  return escaped;
}

namespace {

void RepeatCaptureTick(void* captureTick) {
  Fl::repeat_timeout(kCaptureTickSeconds, RepeatCaptureTick, captureTick);
  (*static_cast<std::function<void()>*>(captureTick))();
}

template <void (PadSetup::*Click)()>
void ClickCallback(Fl_Widget*, void* setup) {
  (static_cast<PadSetup*>(setup)->*Click)();
}

}  // namespace

SetupWindow::SetupWindow() : Fl_Double_Window(kWindowWidth, kWindowHeight, "Stepgrid") {
  Fl::warning = ReportAndGoOn;
  Fl::error = ReportAndGoOn;
  Fl::fatal = ReportAndEnd;
  color(FL_WHITE);
  for (int i = 0; i < kPadButtonCount; ++i) {
    diagramButtons_[i] = Place<Fl_Box>(kDiagramButtons[i]);
    // Neighbouring rectangles share their one-pixel black edge, which keeps the ten apart.
    diagramButtons_[i]->box(FL_BORDER_BOX);
  }
  instruction_ = Place<Fl_Box>(kInstruction);
  StyleLabel(instruction_, kInstructionFontSize, FL_ALIGN_WRAP);
  // One line, as drawn: it may run past its box's ends, never below them.
  StyleLabel(Place<Fl_Box>(kOneButtonHint, "Press only one button at a time"), kOneButtonHintFontSize, FL_ALIGN_NOWRAP);
  beginSetup_ = Place<Fl_Button>(kBeginSetupButton, "Begin Setup");
  restart_ = Place<Fl_Button>(kRestartButton, "Restart");
  saveAndExit_ = Place<Fl_Button>(kSaveAndExitButton, "Save And Exit");
  end();
  // A fixed dialog: no resizable() widget, centred on the screen.
  position((Fl::w() - w()) / 2, (Fl::h() - h()) / 2);
  // The window's class, as StartupWMClass in Stepgrid's menu entry names it,
  // so that docks show the entry's icon for it.
  xclass("stepgrid");
  // Escape must not throw a setup away; the close box still ends the tool.
  callback([](Fl_Widget* window, void*) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    window->hide();
  });
}

void SetupWindow::Bind(PadSetup& setup) {
  beginSetup_->callback(ClickCallback<&PadSetup::BeginSetupClick>, &setup);
  restart_->callback(ClickCallback<&PadSetup::RestartClick>, &setup);
  saveAndExit_->callback(ClickCallback<&PadSetup::SaveAndExitClick>, &setup);
}

void SetupWindow::Run(std::function<void()> captureTick) {
  show();
  Fl::add_timeout(kCaptureTickSeconds, RepeatCaptureTick, &captureTick);
  Fl::run();
  Fl::remove_timeout(RepeatCaptureTick, &captureTick);
}

void SetupWindow::ShowPadName(const std::string& name) {
  if (name == padName_) return;
  padName_ = name;
  // The title goes to the window system as it is: FLTK reads no symbols in it.
  copy_label(name.empty() ? "Stepgrid" : ("Stepgrid: " + name).c_str());
}

void SetupWindow::SetInstruction(const std::string& text) {
  instruction_->copy_label(EscapeSymbols(text).c_str());
  redraw();  // the label is transparent: the old text goes only with the background under it
}

void SetupWindow::SetDiagramButtonColor(int index, DiagramColor color) {
  diagramButtons_[index]->color(ToFlColor(color));
  diagramButtons_[index]->redraw();
}

void SetupWindow::SetBeginSetupEnabled(bool enabled) {
  if (enabled) {
    beginSetup_->activate();
  } else {
    beginSetup_->deactivate();
  }
}

void SetupWindow::CloseAndEnd() { hide(); }

void SetupWindow::Show(const std::string& title, const std::string& text) {
  fl_close = "OK";
  fl_message_title(title.c_str());  // a window title: FLTK reads no symbols in it
  fl_message("%s", EscapeSymbols(WrapLines(text, kBoxLineLength)).c_str());
}

}  // namespace stepgrid
