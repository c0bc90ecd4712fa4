#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/picture_files.h"

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 600;
}  // namespace

SdlWindow::SdlWindow(const RasterCanvas& canvas, const std::string& dataFolder, std::ostream& errors)
    : canvas_(canvas),
      window_(SDL_CreateWindow("v. 1.75", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                               SDL_WINDOW_BORDERLESS)) {
  if (window_ == nullptr) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  SDL_ShowCursor(SDL_DISABLE);
  SetIcon(dataFolder + "/pictures/icon.png", errors);
  // The window is white until the first frame reaches it.
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xFF, 0xFF, 0xFF));
    SDL_UpdateWindowSurface(window_);
  }
}

SdlWindow::~SdlWindow() { SDL_DestroyWindow(window_); }

void SdlWindow::SetIcon(const std::string& path, std::ostream& errors) {
  if (!std::filesystem::exists(path)) return;
  Picture icon;
  try {
    icon = LoadIcon(path);
  } catch (const std::runtime_error& error) {
    errors << "Gelmora: no window icon: " << error.what() << '\n';
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGB888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window_, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
}

void SdlWindow::MoveAndSize(int left, int top, int width, int height) {
  SDL_SetWindowPosition(window_, left, top);
  SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::PresentCanvas() {
  // The window surface is fetched anew each time: SDL replaces it when the window changes.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const int width = std::min(surface->w, canvas_.width());
  const int height = std::min(surface->h, canvas_.height());
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, canvas_.pixels(), canvas_.width() * 4,
                    surface->format->format, surface->pixels, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
}

void SdlWindow::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                                 event.window.windowID == SDL_GetWindowID(window_))) {
    closed_ = true;
  }
}
