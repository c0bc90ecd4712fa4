#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/render/screen_pictures.h"

struct PngSize {
  int width;
  int height;
};

// Reads a PNG file's size from its header (the IHDR chunk after the signature)
// without decoding the picture. Throws std::runtime_error naming the file and
// the problem when it cannot be read or is no PNG; the file's first bytes are
// shown escaped.
PngSize ReadPngSize(const std::string& path);

// Reads a PNG file into a picture of 0x00RRGGBB pixels. Throws std::runtime_error
// naming the file and the problem (missing, no PNG, damaged) when it cannot.
Picture LoadPicture(const std::string& path);

// The window icon: at most 256 x 256 pixels, a larger one refused by its header
// before it is decoded. Throws std::runtime_error as LoadPicture does.
Picture LoadIcon(const std::string& path);

// Writes 0x00RRGGBB pixels as a PNG file. Throws std::runtime_error naming the
// file and the problem when it cannot.
void SavePng(const uint32_t* pixels, int width, int height, const std::string& path);

// The same PNG file's bytes into `png` (its old bytes replaced), for a writer
// that writes files of its own way. Throws std::runtime_error when cairo cannot.
void EncodePng(const uint32_t* pixels, int width, int height, std::string& png);

// The six screen pictures by Screen, the key glyphs, and the game's view of
// them. The view points into the set itself, so it is never copied or moved: it
// lives behind a unique_ptr.
struct ScreenPictureSet {
  ScreenPictureSet() = default;
  ScreenPictureSet(const ScreenPictureSet&) = delete;
  ScreenPictureSet& operator=(const ScreenPictureSet&) = delete;

  std::array<Picture, kScreenCount> pictures;
  Picture keyGlyphs;
  ScreenPictures screens{};
};

// Loads the six 800 x 600 screen pictures and the key glyph sheet (its size
// given by game/render/key_caps.h) from <dataFolder>/pictures. Throws
// std::runtime_error when one is missing, unreadable or of another size, the
// size read from its header before it is decoded.
std::unique_ptr<ScreenPictureSet> LoadScreenPictures(const std::string& dataFolder);
