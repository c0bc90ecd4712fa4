/*
 * SetMode either returns to the desktop or switches to fullscreen in an exact mode. It keeps the X
 * screen layout before a switch and forgets it on leaving fullscreen. The outcome is read back
 * from the display's current mode.
 */
#include "platform/sdl_display.h"

#include <SDL.h>

#include "platform/x_connection_loss.h"

namespace {

bool Shows(int displayIndex, int width, int height) {
  SDL_DisplayMode mode;
  return SDL_GetCurrentDisplayMode(displayIndex, &mode) == 0 && mode.w == width && mode.h == height;
}

DisplaySize DesktopSize(SDL_Window* window) {
  SDL_DisplayMode desktop{};
  // The desktop mode of whichever display the window is on.
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop);
  return {desktop.w, desktop.h};
}

}  // namespace

DisplaySize SdlDisplay::CurrentSize() { return DesktopSize(window_); }

ModeChange SdlDisplay::SetMode(int width, int height) {
  const int displayIndex = SDL_GetWindowDisplayIndex(window_);
  const DisplaySize desktop = CurrentSize();
  if (width == desktop.width && height == desktop.height) {
    SDL_SetWindowFullscreen(window_, 0);
    ForgetXScreenLayout();
  } else {
    // Only width and height are asked for; SDL picks depth and refresh rate.
    const SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr};
    SDL_DisplayMode closest;
    // A closest mode of another size counts as refused, before anything is kept or switched.
    if (SDL_GetClosestDisplayMode(displayIndex, &wanted, &closest) == nullptr || closest.w != width ||
        closest.h != height) {
      return ModeChange::Refused;
    }
    // Should the X connection break while switched, the layout is put back without SDL.
    KeepXScreenLayout(window_);
    SDL_SetWindowDisplayMode(window_, &closest);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
  }
  return Shows(displayIndex, width, height) ? ModeChange::Applied : ModeChange::Refused;
}

DisplaySize SdlDesktopDisplay::CurrentSize() { return DesktopSize(window_); }
