#pragma once
#include <cstdint>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

// The floor the benchmarks hold the scaled present against: a window covering
// the first display as the scaled one does, a renderer picked as it picks
// one (CreateCheapestRenderer), and each frame nothing but the canvas's pixels
// into a streaming texture and that texture over the whole window, SDL's
// defaults otherwise. Built for the benchmarks only.
class BareTextureCopy {
 public:
  // Throws std::runtime_error when the window or its renderer cannot be made.
  BareTextureCopy(int width, int height);
  ~BareTextureCopy();
  BareTextureCopy(const BareTextureCopy&) = delete;
  BareTextureCopy& operator=(const BareTextureCopy&) = delete;

  void Present(const uint32_t* pixels);
  // The renderer SDL picked ("opengl", "software", ...).
  const char* rendererName() const;

 private:
  void Free();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_;
};
