#pragma once
#include <cstdint>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

// Shows a canvas of 32-bit pixels 0x00RRGGBB scaled up to its window, its shape
// kept, black bars on the sides that are left over; on a window of the canvas's
// size, the canvas as it is. SDL's renderer does it on the cheapest renderer
// that works there (CreateCheapestRenderer). The scaling is SDL's plain one,
// pixel for nearest pixel: smoothing costs a renderer without a graphics card a
// third more per frame.
class SdlScaledPresent {
 public:
  // Throws std::runtime_error when SDL has no renderer for the window.
  SdlScaledPresent(SDL_Window* window, int width, int height);
  ~SdlScaledPresent();
  SdlScaledPresent(const SdlScaledPresent&) = delete;
  SdlScaledPresent& operator=(const SdlScaledPresent&) = delete;

  // Shows `pixels`, width x height of them, row by row. `barsShown`: the
  // screen still holds the last present, its bars black, which a renderer
  // that keeps its drawing need not paint again.
  void Present(const uint32_t* pixels, bool barsShown = false);
  // Shows all black: the screen before the first frame.
  void PresentBlack();
  // The renderer SDL made ("opengl", "software", ...).
  const char* rendererName() const;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_;
  // SDL's software renderer draws into the window's own picture, kept from one
  // frame to the next; OpenGL's is undefined after each present.
  bool keepsDrawing_ = false;
};
