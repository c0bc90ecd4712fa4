#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/shell/platform_interfaces.h"

// Reads a PNG file into a picture of 0x00RRGGBB pixels. Throws std::runtime_error
// naming the file and the problem when it cannot.
Picture LoadPicture(const std::string& path);

// Writes 0x00RRGGBB pixels as a PNG file. Throws std::runtime_error naming the
// file and the problem when it cannot.
void SavePng(const uint32_t* pixels, int width, int height, const std::string& path);

// The six screen pictures and the game's view of them. The views point into the
// set itself, so it is never copied or moved: it lives behind a unique_ptr.
struct ScreenPictureSet {
  ScreenPictureSet() = default;
  ScreenPictureSet(const ScreenPictureSet&) = delete;
  ScreenPictureSet& operator=(const ScreenPictureSet&) = delete;

  std::array<Picture, 6> pictures;
  ScreenPictures screens{};
};

// Loads the six 800 x 600 screen pictures from <programFolder>/components/pictures.
// Throws std::runtime_error when one is missing, unreadable or of another size.
std::unique_ptr<ScreenPictureSet> LoadScreenPictures(const std::string& programFolder);
