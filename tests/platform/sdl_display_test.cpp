#include "platform/sdl_display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl_session.h"

namespace {

// On the dummy driver's 1024 x 768 desktop, which has no other mode.
TEST(DesktopDisplay, ReportsTheDesktopAndAnswersEveryModeAsAppliedTouchingNothing) {
  SdlSession session;
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 800, 600, SDL_WINDOW_BORDERLESS);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SdlDesktopDisplay display(window);
  const DisplaySize desktop = display.CurrentSize();
  EXPECT_EQ(desktop.width, 1024);
  EXPECT_EQ(desktop.height, 768);
  const Uint32 flags = SDL_GetWindowFlags(window);
  // The desktop's own size is among the modes asked for. The flags are compared with those read
  // before any SetMode.
  for (const DisplaySize wanted : {DisplaySize{800, 600}, DisplaySize{640, 480}, desktop}) {
    EXPECT_EQ(display.SetMode(wanted.width, wanted.height), ModeChange::Applied);
    EXPECT_EQ(SDL_GetWindowFlags(window), flags);
    SDL_DisplayMode shown{};
    SDL_GetCurrentDisplayMode(0, &shown);
    EXPECT_EQ(shown.w, 1024);
    EXPECT_EQ(shown.h, 768);
  }
  SDL_DestroyWindow(window);
}

}  // namespace
