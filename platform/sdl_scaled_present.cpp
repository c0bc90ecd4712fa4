#include "platform/sdl_scaled_present.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sdl_renderer_choice.h"

SdlScaledPresent::SdlScaledPresent(SDL_Window* window, int width, int height)
    : renderer_(CreateCheapestRenderer(window)), width_(width) {
  if (renderer_ == nullptr) throw std::runtime_error(std::string("no renderer (") + SDL_GetError() + ")");
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_DestroyRenderer(renderer_);
    throw std::runtime_error("no texture for the renderer (" + error + ")");
  }
  // The renderer keeps the shape and draws the bars from here on, whatever size the window takes.
  SDL_RenderSetLogicalSize(renderer_, width, height);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
  keepsDrawing_ = std::string_view(rendererName()) == "software";
}

SdlScaledPresent::~SdlScaledPresent() {
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

void SdlScaledPresent::Present(const uint32_t* pixels, bool barsShown) {
  SDL_UpdateTexture(texture_, nullptr, pixels, width_ * 4);
  // The bars: painted whole every frame (a clear of the whole screen) unless they are still there.
  if (!barsShown || !keepsDrawing_) SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlScaledPresent::PresentBlack() {
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

const char* SdlScaledPresent::rendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}
