#pragma once
#include <iostream>
#include <string>

#include "game/shell/platform_interfaces.h"
#include "platform/raster_canvas.h"

struct SDL_Window;
union SDL_Event;

// The main window: borderless, 800 x 600, no visible pointer, centred until the
// game places it. It shows the canvas whenever the game presents a frame. Its
// icon comes from the program's icon.png; an icon that is damaged or larger than
// 256 x 256 is left out with a message on `errors`, and the window opens without.
class SdlWindow : public MainWindow {
 public:
  // Throws std::runtime_error when the window cannot be made.
  SdlWindow(const RasterCanvas& canvas, const std::string& dataFolder, std::ostream& errors = std::cerr);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void MoveAndSize(int left, int top, int width, int height) override;
  void PresentCanvas() override;
  void Close() override { closed_ = true; }

  // Notes the window's close button and the system's request to quit.
  void HandleEvent(const SDL_Event& event);
  bool IsClosed() const { return closed_; }
  // For the display mode switch, which makes this window fullscreen.
  SDL_Window* handle() const { return window_; }

 private:
  void SetIcon(const std::string& path, std::ostream& errors);

  const RasterCanvas& canvas_;
  SDL_Window* window_;
  bool closed_ = false;
};
