/*
 * Sets up a fullscreen-desktop window on display 0, a renderer from CreateCheapestRenderer and a
 * streaming RGB888 texture of the canvas size. Present uploads the pixels and stretches them over
 * the window. Free releases whatever was made, from the failing constructor and from the
 * destructor.
 */
#include "platform/bare_texture_copy.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/sdl_renderer_choice.h"

BareTextureCopy::BareTextureCopy(int width, int height) : width_(width) {
  // These values stay only if SDL_GetDisplayBounds fails; otherwise they are overwritten with
  // display 0's bounds.
  SDL_Rect desktop{0, 0, width, height};
  SDL_GetDisplayBounds(0, &desktop);
  window_ =
      SDL_CreateWindow("bare texture copy", desktop.x, desktop.y, desktop.w, desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (window_ != nullptr) renderer_ = CreateCheapestRenderer(window_);
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  }
  // A null texture also covers a failed window or renderer, since each later step is skipped then.
  if (texture_ == nullptr) {
    // The error is copied first because Free's SDL calls may set a new one.
    const std::string error = SDL_GetError();
    Free();
    throw std::runtime_error("no texture copy: " + error);
  }
}

BareTextureCopy::~BareTextureCopy() { Free(); }

void BareTextureCopy::Free() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void BareTextureCopy::Present(const uint32_t* pixels) {
  // Pitch is four bytes a pixel, so 320 pixels wide gives 1280.
  SDL_UpdateTexture(texture_, nullptr, pixels, width_ * 4);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

const char* BareTextureCopy::rendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}
