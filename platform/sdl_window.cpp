#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/gelmora_version.h"
#include "game/world/field.h"
#include "platform/picture_files.h"

namespace {

Uint32 WindowFlags(WindowStyle style) {
  switch (style) {
    case WindowStyle::Borderless:
      return SDL_WINDOW_BORDERLESS;
    case WindowStyle::Framed:
      return 0;
    case WindowStyle::Scaled:
      return SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  return 0;
}

// Where the window opens. The scaled window covers the first display from the
// start, so that it fills the screen even where no window manager carries out
// the fullscreen request (a bare X server).
SDL_Rect OpeningPlace(WindowStyle style) {
  SDL_Rect desktop;
  if (style == WindowStyle::Scaled && SDL_GetDisplayBounds(0, &desktop) == 0) return desktop;
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFieldWidth, kFieldHeight};
}

SDL_Window* OpenWindow(WindowStyle style) {
  const SDL_Rect place = OpeningPlace(style);
  // The title is the version, major.minor, after "v. ", as the game has always shown it.
  const std::string title = std::string("v. ") + kGelmoraVersionMajorMinor;
  return SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, WindowFlags(style));
}

}  // namespace

SdlWindow::SdlWindow(const RasterCanvas& canvas, const std::string& dataFolder, WindowStyle style, std::ostream& errors)
    : canvas_(canvas), style_(style), window_(OpenWindow(style)) {
  if (window_ == nullptr) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  SDL_ShowCursor(SDL_DISABLE);
  SetIcon(dataFolder + "/pictures/icon.png", errors);
  if (style == WindowStyle::Scaled) {
    try {
      scaled_ = std::make_unique<SdlScaledPresent>(window_, canvas.width(), canvas.height());
    } catch (...) {
      SDL_DestroyWindow(window_);
      throw;
    }
    scaled_->PresentBlack();
    return;
  }
  // The window is white until the first frame reaches it.
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xFF, 0xFF, 0xFF));
    SDL_UpdateWindowSurface(window_);
  }
}

SdlWindow::~SdlWindow() {
  scaled_.reset();  // the renderer goes before its window
  SDL_DestroyWindow(window_);
}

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
  if (style_ == WindowStyle::Scaled) return;
  // The game places its window at the corner of a display switched to the
  // window's size; an ordinary window is better left where the window system put it.
  if (style_ == WindowStyle::Borderless) SDL_SetWindowPosition(window_, left, top);
  SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::PresentCanvas() {
  framePresented_ = true;
  if (scaled_) {
    scaled_->Present(canvas_.pixels());
  } else {
    PresentToSurface();
  }
}

void SdlWindow::PresentToSurface() {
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
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED && framePresented_) {
    PresentCanvas();
  }
}
