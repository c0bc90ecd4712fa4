#include "platform/sdl_session.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/x_connection_loss.h"

namespace {

// The window systems the game can show itself on. Left to itself SDL would fall
// back to a driver that draws nowhere and run the game unseen; Wayland is tried
// only where it runs, as its library complains on stderr otherwise.
const char* WindowSystems() { return std::getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11"; }

std::string DisplayVariable() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr ? std::string("DISPLAY=") + display : "DISPLAY not set";
}

// The window's class on X (WM_CLASS) and its app id on Wayland, which docks and
// task lists match against StartupWMClass in the game's menu entry to show its
// icon. SDL reads them from the environment when its video starts; left alone it
// would take the program file's name, which differs between the build and the package.
void NameWindowClass() {
  constexpr const char* kWindowClass = "gelmora";
  setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 1);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 1);
}

}  // namespace

SdlSession::SdlSession() {
  // Present through the window surface: on X without a GPU the accelerated path
  // is a software OpenGL, far slower and larger.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The pad steers whichever window has the focus, as the classic joystick poll did.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // SDL would turn SIGINT and SIGTERM into a quit event, which ends the game as
  // Escape does; the game catches them itself, like every signal that ends it,
  // so that its exit status tells a kill from a quit.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL_VIDEODRIVER, when set, still wins over this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, WindowSystems());
  NameWindowClass();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    const std::string error = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("cannot open the display (" + DisplayVariable() + "): " + error);
  }
  // In place of SDL's handler and Xlib's, which print Xlib's dump and leave the display switched.
  HandleXConnectionLoss();
}

SdlSession::~SdlSession() { SDL_Quit(); }
