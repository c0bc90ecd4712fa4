#pragma once
#include <array>

#include "game/render/canvas.h"
#include "game/rules/screen.h"

inline constexpr int kScreenCount = static_cast<int>(Screen::GameOver) + 1;

// Each screen's picture file in the pictures folder, by Screen; None has none.
inline constexpr std::array<const char*, kScreenCount> kScreenPictureFiles = {
    nullptr, "title.png", "howtoplay.png", "playfield.png", "levelcomplete.png", "youwin.png", "gameover.png"};

constexpr const char* ScreenPictureFile(Screen screen) { return kScreenPictureFiles[static_cast<int>(screen)]; }

// The pictures the frames are drawn from, held for the whole run: the six
// screens' by Screen (null for None), and the glyph sheet the how-to-play
// screen's letter block is lettered from (game/render/key_caps.h; null: the
// caps stay blank).
struct ScreenPictures {
  std::array<const Picture*, kScreenCount> byScreen{};
  const Picture* keyGlyphs = nullptr;
};

inline const Picture* ScreenPicture(const ScreenPictures& pictures, Screen screen) {
  return pictures.byScreen[static_cast<int>(screen)];
}
