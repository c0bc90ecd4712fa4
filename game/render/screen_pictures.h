#pragma once
#include <array>

#include "game/render/canvas.h"
#include "game/rules/screen.h"

inline constexpr int kScreenCount = static_cast<int>(Screen::GameOver) + 1;

// Each screen's picture file in the pictures folder, by Screen; None has none.
inline constexpr std::array<const char*, kScreenCount> kScreenPictureFiles = {
    nullptr, "title.png", "howtoplay.png", "playfield.png", "levelcomplete.png", "youwin.png", "gameover.png"};

constexpr const char* ScreenPictureFile(Screen screen) { return kScreenPictureFiles[static_cast<int>(screen)]; }

// The six screen pictures, held for the whole run, by Screen (null for None).
using ScreenPictures = std::array<const Picture*, kScreenCount>;

inline const Picture* ScreenPicture(const ScreenPictures& pictures, Screen screen) {
  return pictures[static_cast<int>(screen)];
}
