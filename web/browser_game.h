#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "game/render/screen_pictures.h"
#include "game/shell/game.h"
#include "headless/null_platform.h"
#include "platform/raster_canvas.h"
#include "web/page_platform.h"

// The pictures the page decodes and hands over: the six screens' by Screen
// (None's stays empty), then the letter block's glyph sheet.
inline constexpr int kKeyGlyphsPicture = kScreenCount;
inline constexpr int kPagePictureCount = kScreenCount + 1;
using PagePictures = std::array<Picture, kPagePictureCount>;

// The game's view of the pictures handed over: none where the page gave none.
ScreenPictures ScreenPicturesOf(const PagePictures& pictures);

// How a run in the page starts.
struct BrowserRun {
  uint64_t firstSeed = 1;                 // the game's seeds count up from here
  std::optional<std::string> padMapText;  // none: there is no map
  DisplaySize desktop{};                  // what the game saves as the desktop's size
  bool draw = true;                       // false: a check run, which shows nothing
};

// The game in a page: the shell wired to the page's platform, every frame drawn
// by the game's own rasterizer in this module's memory.
class BrowserGame {
 public:
  BrowserGame(const BrowserRun& run, const PagePictures& pictures);
  BrowserGame(const BrowserGame&) = delete;
  BrowserGame& operator=(const BrowserGame&) = delete;

  bool Closed() const { return window_.closed; }
  // The game's one-line reports since the last call (a pad map it cannot read).
  std::string TakeReports();

 private:
  RasterCanvas canvas_;
  ScreenPictures pictures_;
  PageWindow window_;
  PageSoundEffects sounds_;
  PageMusic music_;
  PageDisplay display_;
  PageDialogs dialogs_;
  FixedSeeds seeds_;
  PadButtonMapInMemory padMap_;
  std::ostringstream reports_;

 public:
  Game game;  // made last, on the parts above
};
