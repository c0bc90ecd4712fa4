#pragma once
// The machine's side of the game in a browser: each interface passes what the
// game asks on to the page (web/page_imports.h).
#include <cstdint>
#include <vector>

#include "game/shell/platform_interfaces.h"
#include "platform/raster_canvas.h"
#include "platform/shown_frame.h"

// The page is the window: a present puts the canvas on the page's canvas, in
// the RGBA bytes a browser takes, unless it equals the frame already there.
// A run that shows nothing (a check run) presents nothing.
class PageWindow : public MainWindow {
 public:
  PageWindow(const RasterCanvas& canvas, bool shows);
  void MoveAndSize(int, int, int, int) override {}  // the page lays itself out
  void PresentCanvas() override;
  void ScaleToScreen() override {}  // the page always scales
  void Close() override { closed = true; }

  bool closed = false;  // the game quit (a script's Escape: the page itself never quits)

 private:
  const RasterCanvas& canvas_;
  bool shows_;
  ShownFrame shown_;
  std::vector<uint8_t> rgba_;
};

class PageSoundEffects : public SoundEffects {
 public:
  void Play(SoundEffect effect) override;
};

class PageMusic : public MusicPlayer {
 public:
  void Play(int times) override;
};

// There is no display mode to switch in a page: every mode "takes", and the
// desktop's size is what the page says it is.
class PageDisplay : public Display {
 public:
  explicit PageDisplay(DisplaySize desktop) : desktop_(desktop) {}
  DisplaySize CurrentSize() override { return desktop_; }
  ModeChange SetMode(int, int) override { return ModeChange::Applied; }

 private:
  DisplaySize desktop_;
};

class PageDialogs : public Dialogs {
 public:
  void Show(const std::string& title, const std::string& text) override;
};
