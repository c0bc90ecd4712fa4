// Whole playing frames drawn by the game on its raster canvas over the real
// play-field picture: compared with reference PNGs kept beside this test, with
// the same frame drawn by cairo, and read pixel by pixel where the colour of a
// drawn shape is known. GELMORA_UPDATE_FRAMES=1 writes the references afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cairo_canvas.h"
#include "platform/picture_files.h"
#include "platform/raster_canvas.h"
#include "headless/headless_game.h"

namespace {

using Pixels = std::vector<uint32_t>;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A scene: a seed, then what happens before each tick, for a number of ticks.
struct Scene {
  const char* name;
  uint64_t seed;
  int ticks;
  std::function<void(HeadlessGame&, int tick)> beforeTick;
};

const ScreenPictures& RealPictures() {
  static const std::unique_ptr<ScreenPictureSet> pictures = LoadScreenPictures(std::string(std::getenv("GELMORA_BIN")) + "/components");
  return pictures->screens;
}

// Runs the scene on `canvas` and returns the world as its last frame shows it.
WorldState Play(const Scene& scene, Canvas& canvas) {
  HeadlessOptions options;
  options.firstSeed = scene.seed;
  options.canvas = &canvas;
  options.pictures = &RealPictures();
  HeadlessGame game(options);
  game.Start();
  for (int tick = 1; tick <= scene.ticks; ++tick) {
    game.controls = {};
    scene.beforeTick(game, tick);
    game.Tick();
  }
  EXPECT_EQ(game.CurrentScreen(), Screen::Play) << scene.name;
  return game.world;
}

uint32_t At(const Pixels& pixels, int x, int y) { return pixels[y * kWidth + x]; }
uint32_t Pack(int r, int g, int b) { return static_cast<uint32_t>(r << 16 | g << 8 | b); }

int ChannelDifference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return most;
}

// The mean difference over all channels, in 0..255, and the share of pixels
// that differ by more than `tolerance` in some channel.
struct Difference {
  double mean = 0;
  double shareBeyond = 0;
};

Difference Compare(const Pixels& a, const Pixels& b, int tolerance) {
  double sum = 0;
  int beyond = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int shift : {0, 8, 16}) sum += std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255));
    if (ChannelDifference(a[i], b[i]) > tolerance) ++beyond;
  }
  return {sum / (3.0 * a.size()), double(beyond) / a.size()};
}

void PressEnterFirst(HeadlessGame& game, int tick) {
  if (tick == 1) game.controls.Hold(Control::Start);
}

// Level 1 a second into play, crawling down-right.
const Scene kCrawl = {"crawl", 5, 40, [](HeadlessGame& game, int tick) {
                        PressEnterFirst(game, tick);
                        if (tick > 1) game.controls.Hold(Control::DownRight);
                      }};

// Level 3 with every power-up in its last second and organisms being digested:
// pale, blinking black organisms, a blinking wide outline, a red narrow one.
const Scene kPowered = {"powered", 9, 12, [](HeadlessGame& game, int tick) {
                          PressEnterFirst(game, tick);
                          WorldState& w = game.world;
                          if (tick == 2) w.level = 3;
                          if (tick == 2) game.rules().SpawnLevel();
                          if (tick == 12) {
                            w.powerTicks = 40;  // 39 when drawn: the blink phase
                            w.shieldTicks = 40;
                            w.speedTicks = 200;
                            w.swallowedKind = {kYellow, kBlack, kEmpty, kLightBlue};
                            w.swallowedX = {w.blobX, static_cast<int16_t>(w.blobX - 30), 0, w.blobX};
                            w.swallowedY = {static_cast<int16_t>(w.blobY - 20), w.blobY, 0, w.blobY};
                            w.swallowedSize = {36, 50, 0, 20};
                          }
                        }};

class PlayFrames : public ::testing::TestWithParam<const Scene*> {};

TEST_P(PlayFrames, MatchTheReferenceAndCairo) {
  const Scene& scene = *GetParam();
  RasterCanvas raster;
  Play(scene, raster);
  const Pixels drawn(raster.pixels(), raster.pixels() + kWidth * kHeight);

  CairoCanvas cairo;
  Play(scene, cairo);
  const Difference fromCairo = Compare(drawn, cairo.Pixels(), 48);
  EXPECT_LT(fromCairo.mean, 0.25) << "mean difference from cairo, of 255";
  EXPECT_LT(fromCairo.shareBeyond, 0.0005) << "share of pixels far from cairo's";

  const std::string reference = std::string(GELMORA_FRAME_REFERENCES) + "/" + scene.name + ".png";
  const char* update = std::getenv("GELMORA_UPDATE_FRAMES");
  if (update != nullptr && std::string(update) == "1") {
    SavePng(drawn.data(), kWidth, kHeight, reference);
    GTEST_SKIP() << "wrote " << reference;
  }
  ASSERT_TRUE(std::filesystem::exists(reference)) << reference << " is missing; GELMORA_UPDATE_FRAMES=1 makes it";
  const Picture expected = LoadPicture(reference);
  const Difference fromReference = Compare(drawn, expected.pixels, 2);
  EXPECT_EQ(fromReference.shareBeyond, 0.0) << "frame differs from " << reference;
  if (fromReference.shareBeyond > 0) {
    const std::string actual = (std::filesystem::temp_directory_path() / (std::string(scene.name) + "-actual.png"));
    SavePng(drawn.data(), kWidth, kHeight, actual);
    ADD_FAILURE() << "this run's frame: " << actual;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlayFrames, ::testing::Values(&kCrawl, &kPowered),
                         [](const auto& info) { return std::string(info.param->name); });

// Where a shape's colour is known, the frame shows it.
TEST(PlayFrames, ShapesShowTheirColoursWhereNothingLiesOverThem) {
  RasterCanvas raster;
  const WorldState w = Play(kPowered, raster);
  const Pixels drawn(raster.pixels(), raster.pixels() + kWidth * kHeight);

  // The health bar along the top: brightest at its right end, darkest at its left.
  EXPECT_EQ(At(drawn, 700, 4), Pack(0, 200, 255));
  EXPECT_EQ(At(drawn, 50, 4), Pack(0, 80, 125));

  // Black organisms in the power's blink: organism cores alternate by slot.
  for (int j = 0; j < kBlackSlots; ++j) {
    if (w.blackAlive[j] != 1) continue;
    const int x = w.blackX[j], y = w.blackY[j];
    bool clear = x > 30 && x < 770 && y > 30 && y < 570;
    // Only where no other organism, blob or bar lies near it.
    for (int i = 0; i < kSmallSlots && clear; ++i) {
      if (w.smallKind[i] != kEmpty && std::abs(w.smallX[i] - x) < 50 && std::abs(w.smallY[i] - y) < 50) clear = false;
    }
    for (int k = 0; k < kBlackSlots && clear; ++k) {
      if (k > j && w.blackAlive[k] == 1 && std::abs(w.blackX[k] - x) < 60 && std::abs(w.blackY[k] - y) < 60) {
        clear = false;
      }
    }
    if (std::abs(w.blobX - x) < 120 && std::abs(w.blobY - y) < 120) clear = false;
    if (!clear) continue;
    EXPECT_EQ(At(drawn, x, y), j % 2 == 0 ? Pack(180, 180, 180) : Pack(255, 255, 255)) << "black " << j;
  }
}

}  // namespace
