#pragma once
#include <iostream>
#include <memory>
#include <string>

#include "game/shell/platform_interfaces.h"
#include "platform/raster_canvas.h"
#include "platform/sdl_scaled_present.h"
#include "platform/shown_frame.h"

struct SDL_Window;
union SDL_Event;

// How the main window shows the game.
enum class WindowStyle {
  Borderless,  // 800 x 600 without a frame, for the display switched to that size
  Framed,      // an ordinary 800 x 600 window with the window system's frame and caption
  Scaled,      // fullscreen on the desktop's own mode, the canvas scaled up (SdlScaledPresent)
};

// The main window: 800 x 600 (or the whole desktop, scaled), no visible
// pointer, centred until the game places it. It shows the canvas whenever the
// game presents a frame that differs from the one on the screen: through the
// window surface where the window has one, else through SDL's renderer (a
// Wayland session, an X screen of 8 or 30 bits). Its icon comes from the
// program's icon.png; an icon that is damaged or larger than 256 x 256 is left
// out with a message on `errors`, and the window opens without.
class SdlWindow : public MainWindow {
 public:
  // Throws std::runtime_error when the window cannot be made or nothing can
  // show a picture in it.
  SdlWindow(const RasterCanvas& canvas, const std::string& dataFolder, WindowStyle style = WindowStyle::Borderless,
            std::ostream& errors = std::cerr);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Borderless: as told. Framed: sized as told and left where the window
  // system put it. Scaled: the window stays on the whole desktop.
  void MoveAndSize(int left, int top, int width, int height) override;
  void PresentCanvas() override;
  // The window covers the whole desktop from now on, the canvas scaled up as
  // in the Scaled style.
  void ScaleToScreen() override;
  void Close() override { closed_ = true; }

  // Notes the window's close button and the system's request to quit, and
  // anything that may have taken the picture off the screen; shows the last
  // frame again where the window was uncovered (a paused game presents no other).
  void HandleEvent(const SDL_Event& event);
  bool IsClosed() const { return closed_; }
  // How the picture reaches the window: the name of SDL's renderer ("opengl",
  // "software", ...), or "window surface".
  const char* presenter() const { return scaled_ ? scaled_->rendererName() : "window surface"; }
  // For the display mode switch, which makes this window fullscreen.
  SDL_Window* handle() const { return window_; }

 private:
  void SetIcon(const std::string& path, std::ostream& errors);
  void PresentToSurface();

  const RasterCanvas& canvas_;
  WindowStyle style_;
  SDL_Window* window_;
  // Scaled, and wherever the window has no surface of its own.
  std::unique_ptr<SdlScaledPresent> scaled_;
  ShownFrame shown_;
  bool framePresented_ = false;  // until the first frame the window stays white
  bool closed_ = false;
};
