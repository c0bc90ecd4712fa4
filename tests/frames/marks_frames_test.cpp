// The organisms' marks as the player sees them on the raster canvas: each
// kind's mark at the smallest and largest sizes and while it is digested,
// against a reference picture and cairo; and in a busy frame, the marks change
// nothing outside the organisms and nothing of the game.
// GELMORA_UPDATE_FRAMES=1 writes the reference afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/render/draw_frame.h"
#include "headless/headless_game.h"
#include "platform/cairo_canvas.h"
#include "platform/picture_files.h"
#include "platform/raster_canvas.h"

namespace {

using Pixels = std::vector<uint32_t>;

const Picture& PlayField() {
  static const std::unique_ptr<ScreenPictureSet> pictures =
      LoadScreenPictures(std::string(std::getenv("GELMORA_BIN")) + "/components");
  return *ScreenPicture(pictures->screens, Screen::Play);
}

int ChannelDifference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return most;
}

// The sheet: one column per kind, green to light blue, then black; a row per case.
constexpr int kCell = 75;
constexpr std::array<int16_t, 6> kKinds = {kGreen, kRed, kBlue, kYellow, kLightBlue, kBlack};
struct SheetRow {
  const char* what;
  bool swallowed;
  int16_t size;
};
constexpr SheetRow kRows[] = {
    {"the smallest organisms", false, 30},         {"the largest small organisms", false, 40},
    {"swallowed, just eaten", true, 38},           {"swallowed, the smallest that keeps a mark", true, 15},
    {"swallowed, too small for a mark", true, 14},
};
constexpr int kSheetWidth = kCell * static_cast<int>(kKinds.size());
constexpr int kSheetHeight = kCell * static_cast<int>(std::size(kRows));

// The top-left corner of the play field, as the sheet's background.
Picture SheetBackground() {
  const Picture& field = PlayField();
  Picture corner{"sheet", kSheetWidth, kSheetHeight, {}};
  for (int y = 0; y < kSheetHeight; ++y) {
    for (int x = 0; x < kSheetWidth; ++x) corner.pixels.push_back(field.pixels[y * field.width + x]);
  }
  return corner;
}

void DrawSheet(Canvas& canvas) {
  const Picture background = SheetBackground();
  canvas.Clear(&background);
  for (int row = 0; row < static_cast<int>(std::size(kRows)); ++row) {
    for (int column = 0; column < static_cast<int>(kKinds.size()); ++column) {
      WorldState world{};
      world.smallKind.fill(kEmpty);
      world.blackAlive.fill(kEmpty);
      world.swallowedKind.fill(kEmpty);
      const auto x = static_cast<int16_t>(kCell / 2 + column * kCell),
                 y = static_cast<int16_t>(kCell / 2 + row * kCell);
      const int16_t kind = kKinds[column], size = kRows[row].size;
      if (kRows[row].swallowed) {
        world.swallowedKind[0] = kind;
        world.swallowedX[0] = x;
        world.swallowedY[0] = y;
        world.swallowedSize[0] = size;
        DrawSwallowedOrganisms(world, canvas, {.marks = true});
      } else if (kind == kBlack) {
        world.blackAlive[0] = kPresent;
        world.blackX[0] = x;
        world.blackY[0] = y;
        world.blackSize[0] = size;
        DrawOrganisms(world, canvas, {.marks = true});
      } else {
        world.smallKind[0] = kind;
        world.smallX[0] = x;
        world.smallY[0] = y;
        world.smallSize[0] = size;
        DrawOrganisms(world, canvas, {.marks = true});
      }
    }
  }
}

TEST(MarksFrames, EachKindsMarkMatchesTheReferenceAndCairo) {
  RasterCanvas raster(kSheetWidth, kSheetHeight);
  DrawSheet(raster);
  const Pixels drawn(raster.pixels(), raster.pixels() + kSheetWidth * kSheetHeight);

  CairoCanvas cairo(kSheetWidth, kSheetHeight);
  DrawSheet(cairo);
  const Pixels byCairo = cairo.Pixels();
  int farFromCairo = 0;
  for (size_t i = 0; i < drawn.size(); ++i) farFromCairo += ChannelDifference(drawn[i], byCairo[i]) > 48 ? 1 : 0;
  EXPECT_LT(farFromCairo, kSheetWidth * kSheetHeight / 1000) << "pixels far from cairo's";

  const std::string reference = std::string(GELMORA_FRAME_REFERENCES) + "/marks.png";
  const char* update = std::getenv("GELMORA_UPDATE_FRAMES");
  if (update != nullptr && std::string(update) == "1") {
    SavePng(drawn.data(), kSheetWidth, kSheetHeight, reference);
    GTEST_SKIP() << "wrote " << reference;
  }
  ASSERT_TRUE(std::filesystem::exists(reference)) << reference << " is missing; GELMORA_UPDATE_FRAMES=1 makes it";
  const Picture expected = LoadPicture(reference);
  ASSERT_EQ(expected.width, kSheetWidth);
  ASSERT_EQ(expected.height, kSheetHeight);
  // Each cell on its own, so that a failure names the kind and the case.
  for (int row = 0; row < static_cast<int>(std::size(kRows)); ++row) {
    for (int column = 0; column < static_cast<int>(kKinds.size()); ++column) {
      int differing = 0;
      for (int y = row * kCell; y < (row + 1) * kCell; ++y) {
        for (int x = column * kCell; x < (column + 1) * kCell; ++x) {
          const int i = y * kSheetWidth + x;
          differing += ChannelDifference(drawn[i], expected.pixels[i]) > 2 ? 1 : 0;
        }
      }
      EXPECT_EQ(differing, 0) << "kind " << kKinds[column] << ", " << kRows[row].what;
    }
  }
  if (HasFailure()) {
    const std::string actual = std::filesystem::temp_directory_path() / "marks-actual.png";
    SavePng(drawn.data(), kSheetWidth, kSheetHeight, actual);
    ADD_FAILURE() << "this run's sheet: " << actual;
  }
}

// Level 8 with every slot full and four organisms being digested, drawn once
// without and once with the marks from the same state.
TEST(MarksFrames, MarksChangeOnlyPixelsInsideOrganismsAndNothingOfTheGame) {
  const std::unique_ptr<ScreenPictureSet> pictures =
      LoadScreenPictures(std::string(std::getenv("GELMORA_BIN")) + "/components");
  RasterCanvas raster;
  HeadlessOptions options;
  options.canvas = &raster;
  options.pictures = &pictures->screens;
  HeadlessGame game(options);
  game.Start();
  game.StartPlay();
  WorldState& w = game.world;
  w.level = 8;
  game.rules().SetUpLevel();
  game.rules().SpawnLevel();
  w.swallowedKind = {kGreen, kRed, kLightBlue, kBlue};
  w.swallowedX = {static_cast<int16_t>(w.blobX - 40), static_cast<int16_t>(w.blobX - 10), w.blobX,
                  static_cast<int16_t>(w.blobX + 20)};
  w.swallowedY = {w.blobY, w.blobY, static_cast<int16_t>(w.blobY + 30), w.blobY};
  w.swallowedSize = {38, 30, 24, 16};
  const GameState before = game.state;

  game.Tick();
  const Pixels plain(raster.pixels(), raster.pixels() + kFieldWidth * kFieldHeight);
  const GameState plainAfter = game.state;
  game.state = before;
  game.drawing().marks = true;
  game.Tick();
  const Pixels marked(raster.pixels(), raster.pixels() + kFieldWidth * kFieldHeight);
  EXPECT_EQ(HashGameState(game.state), HashGameState(plainAfter)) << "the marks changed the game";

  // Within an organism's outer disc as drawn, a pixel of antialiasing to spare.
  const auto insideSomeOrganism = [&w](int x, int y) {
    const auto within = [x, y](int cx, int cy, double diameter) {
      const double r = diameter / 2 + 1;
      return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    for (int i = 0; i < kSmallSlots; ++i) {
      if (w.smallKind[i] != kEmpty && within(w.smallX[i], w.smallY[i], w.smallSize[i] + 5)) return true;
    }
    for (int s = 0; s < kSwallowedSlots; ++s) {
      if (w.swallowedKind[s] != kEmpty && within(w.swallowedX[s], w.swallowedY[s], w.swallowedSize[s])) return true;
    }
    return false;
  };
  int changed = 0, outside = 0;
  for (int y = 0; y < kFieldHeight; ++y) {
    for (int x = 0; x < kFieldWidth; ++x) {
      if (plain[y * kFieldWidth + x] == marked[y * kFieldWidth + x]) continue;
      ++changed;
      if (!insideSomeOrganism(x, y)) {
        if (++outside <= 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") changed outside every organism";
      }
    }
  }
  EXPECT_EQ(outside, 0);
  // Every live small organism and busy swallowed slot carries some 30 pixels of mark at the least.
  int marked_organisms = 0;
  for (int i = 0; i < kSmallSlots; ++i) marked_organisms += w.smallKind[i] != kEmpty ? 1 : 0;
  for (int s = 0; s < kSwallowedSlots; ++s) marked_organisms += w.swallowedKind[s] != kEmpty ? 1 : 0;
  EXPECT_GT(changed, 30 * marked_organisms);
}

}  // namespace
