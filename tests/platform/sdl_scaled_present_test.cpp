#include "platform/sdl_scaled_present.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl_session.h"

namespace {

// The colour of the window's pixel (x, y) as 0x00RRGGBB. On SDL's dummy video
// driver the software renderer draws into the window surface.
uint32_t Shown(SDL_Window* window, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  uint32_t pixel = 0;
  SDL_ConvertPixels(1, 1, surface->format->format,
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, surface->pitch,
                    SDL_PIXELFORMAT_RGB888, &pixel, 4);
  return pixel & 0xFFFFFF;
}

TEST(ScaledPresent, ScalesTheCanvasToTheWindowKeepingItsShapeBetweenBlackBars) {
  SdlSession session;
  // 1000 x 600 leaves 100 pixels on each side of an 800 x 600 picture.
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 1000, 600, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    SdlScaledPresent present(window, 800, 600);
    // The canvas: left half red, right half blue.
    std::vector<uint32_t> canvas(800 * 600);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) canvas[y * 800 + x] = x < 400 ? 0xFF0000 : 0x0000FF;
    }
    present.Present(canvas.data());
    const struct {
      int x, y;
      uint32_t colour;
    } expected[] = {
        {0, 0, 0x000000},     {99, 599, 0x000000},  {100, 0, 0xFF0000},   {450, 300, 0xFF0000},
        {550, 300, 0x0000FF}, {899, 599, 0x0000FF}, {900, 300, 0x000000}, {999, 599, 0x000000},
    };
    for (const auto& e : expected) {
      EXPECT_EQ(Shown(window, e.x, e.y), e.colour) << "at " << e.x << ", " << e.y;
    }
  }
  SDL_DestroyWindow(window);
}

}  // namespace
