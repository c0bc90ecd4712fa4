// The how-to-play frame as the player sees it, on the game's raster canvas with
// the real pictures: with US letters exactly the reference (the picture as it
// was drawn with its letters, before the game lettered its caps), and with a
// French layout the same but for the caps, each showing what the reference's
// cap of that letter shows. GELMORA_UPDATE_FRAMES=1 writes the reference afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/render/key_caps.h"
#include "headless/headless_game.h"
#include "platform/picture_files.h"
#include "platform/raster_canvas.h"

namespace {

using Pixels = std::vector<uint32_t>;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

const ScreenPictures& RealPictures() {
  static const std::unique_ptr<ScreenPictureSet> pictures =
      LoadScreenPictures(std::string(std::getenv("GELMORA_BIN")) + "/components");
  return pictures->screens;
}

// The how-to-play screen's frame with the letter block lettered as `letters` are typed.
Pixels HowToPlayFrame(const KeyLetters& letters) {
  RasterCanvas canvas;
  HeadlessOptions options;
  options.canvas = &canvas;
  options.pictures = &RealPictures();
  options.drawing.keyLetters = letters;
  HeadlessGame game(options);
  game.Start();
  game.Tick(40);
  game.controls.Hold(Control::Select);
  game.Tick();
  game.controls = {};
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::HowToPlay);
  return Pixels(canvas.pixels(), canvas.pixels() + kWidth * kHeight);
}

// Cap k's face, inside its outline: its top left and its size.
struct Face {
  int left, top;
};
Face FaceOf(int k) { return {303 + kKeyPlaces[k].dx * 27 - 11, 462 + kKeyPlaces[k].dy * 27 - 11}; }
constexpr int kFaceSize = 22;

bool InFace(int x, int y, Face face) {
  return x >= face.left && x < face.left + kFaceSize && y >= face.top && y < face.top + kFaceSize;
}

// The pixels of `frame` that differ from `other` inside the face of `frameCap` and `otherCap`.
int FaceDifference(const Pixels& frame, int frameCap, const Pixels& other, int otherCap) {
  const Face a = FaceOf(frameCap), b = FaceOf(otherCap);
  int differing = 0;
  for (int y = 0; y < kFaceSize; ++y) {
    for (int x = 0; x < kFaceSize; ++x) {
      differing += frame[(a.top + y) * kWidth + a.left + x] != other[(b.top + y) * kWidth + b.left + x];
    }
  }
  return differing;
}

TEST(KeyLettersFrames, UsLettersGiveThePictureAsItWasDrawnWithThem) {
  const Pixels drawn = HowToPlayFrame(kUsKeyLetters);
  const std::string reference = std::string(GELMORA_FRAME_REFERENCES) + "/howtoplay-us.png";
  const char* update = std::getenv("GELMORA_UPDATE_FRAMES");
  if (update != nullptr && std::string(update) == "1") {
    SavePng(drawn.data(), kWidth, kHeight, reference);
    GTEST_SKIP() << "wrote " << reference;
  }
  const Picture expected = LoadPicture(reference);
  ASSERT_EQ(expected.pixels.size(), drawn.size());
  int differing = 0;
  for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != expected.pixels[i];
  EXPECT_EQ(differing, 0) << "pixels of the US frame that differ from " << reference;
}

TEST(KeyLettersFrames, AFrenchLayoutsLettersStandOnTheCapsOfItsKeys) {
  const Pixels us = HowToPlayFrame(kUsKeyLetters);
  const Pixels french = HowToPlayFrame({U'a', U'z', U'e', U'q', U'd', U'w', U'x', U'c'});
  // A Z E / Q D / W X C: the cap of each French letter in the US frame, where it shows the same letter.
  constexpr int kUsCapOf[kLetterKeyCount] = {3, 5, 2, 0, 4, 1, 6, 7};
  for (int k = 0; k < kLetterKeyCount; ++k) {
    EXPECT_EQ(FaceDifference(french, k, us, kUsCapOf[k]), 0) << "cap " << k;
  }
  // A and Q traded places: the top left cap changed.
  EXPECT_GT(FaceDifference(french, 0, us, 0), 20);

  int outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      bool onACap = false;
      for (int k = 0; k < kLetterKeyCount; ++k) onACap = onACap || InFace(x, y, FaceOf(k));
      outside += !onACap && french[y * kWidth + x] != us[y * kWidth + x];
    }
  }
  EXPECT_EQ(outside, 0) << "pixels off the caps that the layout changed";
}

}  // namespace
