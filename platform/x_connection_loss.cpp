/*
 * Installs Xlib handlers that, on a lost connection or a refused request, restore a kept screen
 * layout over a fresh connection, print one line to standard error and exit with status 1.
 * KeepXScreenLayout fills the file-wide layout before a mode switch, ForgetXScreenLayout clears
 * it, and both handlers read it through GiveDisplayBack.
 */
#include "platform/x_connection_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/x_screen_layout.h"

namespace {

std::optional<XScreenLayout> keptLayout;

// Puts the kept layout back over a new connection to the display `name`; says how it went.
std::string GiveDisplayBack(const char* name) {
  // With no layout kept the mode was never switched, so the line gets no suffix.
  if (!keptLayout) return "";
  ::Display* display = XOpenDisplay(name);
  const bool given = display != nullptr && PutBackXScreenLayout(display, *keptLayout);
  if (display != nullptr) XCloseDisplay(display);
  return given ? "; the display's mode is given back" : "; the display's mode could not be given back";
}

[[noreturn]] void EndGame(const std::string& line) {
  const std::string text = "Gelmora: " + line + '\n';
  // write and _exit skip stdio buffering and exit handlers, so nothing else runs on the way out.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
  _exit(1);
}

int ConnectionLost(::Display* display) {
  const std::string name = DisplayString(display);
  EndGame("lost the connection to the X server " + name + " (the window was killed, or the server ended)" +
          GiveDisplayBack(name.c_str()));
}

int RequestRefused(::Display* display, XErrorEvent* error) {
  char text[160];
  XGetErrorText(display, error->error_code, text, sizeof text);
  EndGame(std::string("the X server refused a request: ") + text +
          " (the window was perhaps destroyed by another program)" + GiveDisplayBack(DisplayString(display)));
}

}  // namespace

void HandleXConnectionLoss() {
  XSetIOErrorHandler(ConnectionLost);
  XSetErrorHandler(RequestRefused);
}

void KeepXScreenLayout(SDL_Window* window) {
  // The first layout kept is the one from before any switch; a later call must not overwrite it
  // with a switched mode.
  if (keptLayout) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    keptLayout = ReadXScreenLayout(info.info.x11.display);
  }
}

void ForgetXScreenLayout() { keptLayout.reset(); }
