#include "platform/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/main_loop.h"
#include "platform/sdl_keyboard.h"
#include "platform/sdl_pad_poll.h"
#include "platform/sdl_session.h"
#include "bench/worst_case_frame.h"

namespace {

// The game's window on SDL's dummy video driver, which keeps a window surface
// in memory like a real one.
class GameWindow : public ::testing::Test {
 protected:
  SdlSession session;
  RasterCanvas canvas;
  SdlWindow window{canvas, "/nonexistent-gelmora-folder"};  // no icon there: none is set
};

TEST_F(GameWindow, IsBorderlessCaptionedWithoutPointerAndPlacedAsTold) {
  EXPECT_STREQ(SDL_GetWindowTitle(window.handle()), "Gelmora 1.75");
  EXPECT_NE(SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_BORDERLESS, 0u);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  window.MoveAndSize(0, 0, 800, 600);
  int x = -1, y = -1, width = 0, height = 0;
  SDL_GetWindowPosition(window.handle(), &x, &y);
  SDL_GetWindowSize(window.handle(), &width, &height);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
}

// The window's picture as the canvas's pixels, 0x00RRGGBB.
std::vector<uint32_t> Shown(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  EXPECT_NE(surface, nullptr) << SDL_GetError();
  if (surface == nullptr || surface->w != 800 || surface->h != 600) return {};
  std::vector<uint32_t> shown(800 * 600);
  SDL_ConvertPixels(800, 600, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGB888,
                    shown.data(), 800 * 4);
  for (uint32_t& pixel : shown) pixel &= 0xFFFFFF;
  return shown;
}

bool ShowsTheCanvas(SDL_Window* window, const RasterCanvas& canvas) {
  const std::vector<uint32_t> shown = Shown(window);
  return shown.size() == 800u * 600u && std::equal(shown.begin(), shown.end(), canvas.pixels());
}

TEST_F(GameWindow, PresentingCopiesTheWholeCanvasIntoTheWindow) {
  const Picture texture = TexturedPicture();
  canvas.Clear(&texture);
  DrawWorstCaseFrame(canvas);
  window.PresentCanvas();
  EXPECT_TRUE(ShowsTheCanvas(window.handle(), canvas));
}

// A frame equal to the one on the screen is not copied again, until the window
// system may have dropped the picture (here the window uncovered).
TEST_F(GameWindow, TheSameFrameIsPresentedAgainOnlyAfterTheWindowChanged) {
  const Picture texture = TexturedPicture();
  canvas.Clear(&texture);
  window.PresentCanvas();
  SDL_Surface* surface = SDL_GetWindowSurface(window.handle());
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  SDL_FillRect(surface, nullptr, 0);  // the picture lost, as under another window

  window.PresentCanvas();
  EXPECT_FALSE(ShowsTheCanvas(window.handle(), canvas));
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(window.handle());
  window.HandleEvent(exposed);
  window.PresentCanvas();
  EXPECT_TRUE(ShowsTheCanvas(window.handle(), canvas));
}

// Each style after start-up has placed the window at the corner, as the game
// does, on the dummy driver's 1024 x 768 desktop; a window scaled to the screen
// after that (the display refused 800 x 600) is as the Scaled style.
TEST(WindowStyles, FrameSizeAndPlaceFollowTheStyle) {
  SdlSession session;
  RasterCanvas canvas;
  const struct {
    WindowStyle style;
    bool scaledToScreen;
    Uint32 flags;  // of borderless and fullscreen, those set
    int x, y, width, height;
  } cases[] = {
      {WindowStyle::Borderless, false, SDL_WINDOW_BORDERLESS, 0, 0, 800, 600},
      {WindowStyle::Framed, false, 0, 112, 84, 800, 600},  // left centred by the window system
      {WindowStyle::Scaled, false, SDL_WINDOW_FULLSCREEN_DESKTOP, 0, 0, 1024, 768},
      {WindowStyle::Borderless, true, SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP, 0, 0, 1024, 768},
      {WindowStyle::Framed, true, SDL_WINDOW_FULLSCREEN_DESKTOP, 0, 0, 1024, 768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.style)
                                      << (c.scaledToScreen ? ", scaled to the screen" : ""));
    SdlWindow window(canvas, "/nonexistent-gelmora-folder", c.style);
    window.MoveAndSize(0, 0, 800, 600);
    window.PresentCanvas();
    if (c.scaledToScreen) window.ScaleToScreen();
    window.PresentCanvas();
    EXPECT_EQ(SDL_GetWindowFlags(window.handle()) & (SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP), c.flags);
    int x = -1, y = -1, width = 0, height = 0;
    SDL_GetWindowPosition(window.handle(), &x, &y);
    SDL_GetWindowSize(window.handle(), &width, &height);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
}

TEST_F(GameWindow, TheLoopTicksUntilTheGameClosesTheWindow) {
  SdlPadPoll pad;
  SdlController controller;
  SdlKeyboard keyboard;
  PauseSwitch pause;
  int ticks = 0;
  RunMainLoop(window, pad, controller, keyboard, pause, [&](const Controls&) {
    if (++ticks == 3) window.Close();  // Escape, read in the third tick
  });
  EXPECT_EQ(ticks, 3);
}

TEST_F(GameWindow, AQuitRequestEndsTheLoopBeforeAnotherTick) {
  SdlPadPoll pad;
  SdlController controller;
  SdlKeyboard keyboard;
  PauseSwitch pause;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  int ticks = 0;
  RunMainLoop(window, pad, controller, keyboard, pause, [&](const Controls&) {
    if (++ticks == 2) SDL_PushEvent(&quit);  // the window's close button, say
  });
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(window.IsClosed());
}

TEST_F(GameWindow, AKeyTappedBetweenTwoTicksIsHeldInTheNextTicksControlsOnly) {
  SdlPadPoll pad;
  SdlController controller;
  SdlKeyboard keyboard;
  SDL_Event key{};
  key.key.keysym.scancode = SDL_SCANCODE_D;
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    key.type = type;
    SDL_PushEvent(&key);
  }
  PauseSwitch pause;
  std::vector<bool> down;
  RunMainLoop(window, pad, controller, keyboard, pause, [&](const Controls& controls) {
    down.push_back(controls.Holds(Control::Right));
    if (down.size() == 2) window.Close();
  });
  EXPECT_EQ(down, (std::vector<bool>{true, false}));
}

// Paused, the loop runs no tick on the clock: it sleeps until an event comes
// (a tenth of a second at most, to see an ending signal), and the event's tick follows.
TEST_F(GameWindow, APausedLoopSleepsUntilAnEvent) {
  using Clock = std::chrono::steady_clock;
  SdlPadPoll pad;
  SdlController controller;
  SdlKeyboard keyboard;
  PauseSwitch pause;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_p;
  SDL_PushEvent(&key);
  std::vector<PauseChange> changes;
  std::vector<Clock::time_point> times;
  RunMainLoop(window, pad, controller, keyboard, pause, [&](const Controls&) {
    changes.push_back(pause.Update(true));
    times.push_back(Clock::now());
    if (changes.size() == 2) {
      key.key.keysym.sym = SDLK_SPACE;
      SDL_PushEvent(&key);
    }
    if (changes.size() == 4) window.Close();
  });
  EXPECT_EQ(changes, (std::vector<PauseChange>{PauseChange::Paused, PauseChange::StillPaused, PauseChange::Resumed,
                                               PauseChange::None}));
  EXPECT_GE(times[1] - times[0], std::chrono::milliseconds(90)) << "no event came: the loop slept";
}

}  // namespace
