#pragma once
#include "game/shell/platform_interfaces.h"

struct SDL_Window;

// The display mode switch on SDL2's exclusive fullscreen. Nothing is stored
// beyond the run: the desktop mode comes back when the window leaves
// fullscreen or SDL's video shuts down, whichever comes first, or, should the
// game's X connection break while switched, from the screen's layout kept
// before the switch (platform/x_connection_loss.h).
class SdlDisplay : public Display {
 public:
  explicit SdlDisplay(SDL_Window* window) : window_(window) {}

  DisplaySize CurrentSize() override;
  // The desktop's own size leaves fullscreen; any other size goes fullscreen
  // in that mode. SDL's return codes do not tell a refused mode, so the
  // outcome is read back from the display.
  ModeChange SetMode(int width, int height) override;

 private:
  SDL_Window* window_;
};

// The display left as it is, for a game in a window or scaled to the desktop:
// it reports the desktop's size and answers every mode request as applied
// without touching anything, so the game never sees a refusal.
class SdlDesktopDisplay : public Display {
 public:
  explicit SdlDesktopDisplay(SDL_Window* window) : window_(window) {}

  DisplaySize CurrentSize() override;
  ModeChange SetMode(int, int) override { return ModeChange::Applied; }

 private:
  SDL_Window* window_;
};
