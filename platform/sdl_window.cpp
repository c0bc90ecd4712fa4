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
  // The title bar and the task list name the game, then its version, major.minor.
  const std::string title = std::string("Gelmora ") + kGelmoraVersionMajorMinor;
  return SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, WindowFlags(style));
}

}  // namespace

SdlWindow::SdlWindow(const RasterCanvas& canvas, const std::string& dataFolder, WindowStyle style, std::ostream& errors)
    : canvas_(canvas), style_(style), window_(OpenWindow(style)), shown_(canvas.width() * canvas.height()) {
  if (window_ == nullptr) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  SDL_ShowCursor(SDL_DISABLE);
  SetIcon(dataFolder + "/pictures/icon.png", errors);
  SDL_Surface* surface = style == WindowStyle::Scaled ? nullptr : SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    const std::string noSurface =
        style == WindowStyle::Scaled ? "" : std::string("no window surface (") + SDL_GetError() + "), ";
    try {
      scaled_ = std::make_unique<SdlScaledPresent>(window_, canvas.width(), canvas.height());
    } catch (const std::runtime_error& error) {
      SDL_DestroyWindow(window_);
      throw std::runtime_error("nothing can show the game in its window: " + noSurface + error.what());
    }
    scaled_->PresentBlack();
    return;
  }
  // The window is white until the first frame reaches it.
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xFF, 0xFF, 0xFF));
  SDL_UpdateWindowSurface(window_);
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
  const bool lastFrameOnScreen = shown_.Known();
  if (!shown_.Replace(canvas_.pixels())) return;
  framePresented_ = true;
  if (scaled_) {
    scaled_->Present(canvas_.pixels(), lastFrameOnScreen);
  } else {
    PresentToSurface();
  }
}

void SdlWindow::ScaleToScreen() {
  if (style_ == WindowStyle::Scaled) return;
  style_ = WindowStyle::Scaled;
  // The renderer first: SDL may make the window anew for it.
  if (!scaled_) scaled_ = std::make_unique<SdlScaledPresent>(window_, canvas_.width(), canvas_.height());
  // A window not yet fullscreen is laid over the whole desktop by hand, as a
  // bare X server carries out no fullscreen request.
  SDL_Rect desktop;
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0 &&
      SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &desktop) == 0) {
    SDL_SetWindowPosition(window_, desktop.x, desktop.y);
    SDL_SetWindowSize(window_, desktop.w, desktop.h);
  }
  // The desktop's own mode even for a window still in a fullscreen mode the
  // display only pretended to take (Wayland scales such a window's picture).
  SDL_DisplayMode desktopMode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktopMode) == 0) {
    SDL_SetWindowDisplayMode(window_, &desktopMode);
  }
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  shown_.Forget();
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
  if (event.type == SDL_QUIT) closed_ = true;
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
  if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
  // Uncovered, resized, shown again: the window system may have dropped the
  // picture, so the next frame is shown even if it is the same.
  shown_.Forget();
  // A paused game presents no frame of its own: an uncovered window shows the last one again.
  if (event.window.event == SDL_WINDOWEVENT_EXPOSED && framePresented_) PresentCanvas();
}
