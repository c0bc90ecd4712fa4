/*
 * Checks the software raster canvas against plain geometry and against cairo. The fixture clears
 * an 800 x 600 canvas to a black picture and sets a white pen, so every painted pixel reads as
 * coverage. Each test draws with Plot and Line, then measures the result through the fixture's
 * readers: the painted area summed from one colour byte, and the bounding box of non-black pixels.
 * Colours are packed as 0xRRGGBB, with red in bits 16 to 23.
 */
#include "platform/raster_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <numbers>

#include "platform/cairo_canvas.h"
#include "bench/worst_case_frame.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// The size is widened to size_t before multiplying, so the product cannot overflow int. The
// default 800 x 600 matches the canvas size that the tests' pixel counts assume.
Picture SolidPicture(uint32_t color, int width = 800, int height = 600) {
  return {"solid", width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, color)};
}

// A canvas showing a black picture, pen white.
class RasterCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Clear(&black);
    canvas.SetPenColor({255, 255, 255});
  }
  // The index is row-major, y * width + x, computed in size_t. There is no bounds check, so
  // callers pass only on-canvas coordinates.
  uint32_t At(int x, int y) const { return canvas.pixels()[static_cast<size_t>(y) * canvas.width() + x]; }

  // How much of the canvas is painted, in pixels, counting partly covered ones by share.
  double PaintedArea() const {
    double area = 0;
    // With a white pen on black, each channel is coverage times 255, so the blue byte alone gives
    // the covered share. A fully covered pixel adds 1 and a half-covered one adds about 0.5.
    for (int i = 0; i < canvas.width() * canvas.height(); ++i) area += (canvas.pixels()[i] & 0xFF) / 255.0;
    return area;
  }

  struct Box {
    // The box starts inverted, so the first painted pixel sets all four sides. On an all-black
    // canvas it comes back unchanged.
    int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max(), right = -1, bottom = -1;
  };
  Box PaintedBox() const {
    Box box;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        // Any non-zero pixel counts, however faintly it is covered.
        if (At(x, y) == 0) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
      }
    }
    return box;
  }

  Picture black = SolidPicture(0);
  RasterCanvas canvas;
};

TEST_F(RasterCanvasTest, APlotIsADiscOfThePenWidth) {
  for (int16_t width : {2, 3, 5, 10, 31, 55}) {
    SCOPED_TRACE(width);
    canvas.Clear(&black);
    canvas.SetPenWidth(width);
    canvas.Plot(300.3f, 200.7f);
    // For width 10 the expected area is pi * 100 / 4 = 78.5 pixels, with a tolerance of 0.03 *
    // 78.5 + 0.5 = 2.86.
    const double expected = std::numbers::pi * width * width / 4;
    EXPECT_NEAR(PaintedArea(), expected, 0.03 * expected + 0.5);
    const Box box = PaintedBox();
    EXPECT_NEAR(box.right - box.left + 1, width, 1.5);
    EXPECT_NEAR(box.bottom - box.top + 1, width, 1.5);
    EXPECT_NEAR((box.left + box.right) / 2.0, 300.3, 1.0);
    EXPECT_NEAR((box.top + box.bottom) / 2.0, 200.7, 1.0);
  }
}

TEST_F(RasterCanvasTest, TheThinnestPenSetsExactlyThePixelUnderThePoint) {
  const struct {
    float x, y;
    int px, py;
  } cases[] = {{10, 20, 10, 20}, {10.4f, 20.6f, 10, 21}, {0, 0, 0, 0}, {799.4f, 599.4f, 799, 599}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    canvas.Clear(&black);
    canvas.SetPenColor({12, 34, 56});
    canvas.SetPenWidth(1);
    canvas.Plot(c.x, c.y);
    EXPECT_EQ(At(c.px, c.py), 0x0C2238u);
    // All the other 479,999 pixels stay black, so a width-1 plot does no anti-aliasing.
    EXPECT_EQ(std::count(canvas.pixels(), canvas.pixels() + 800 * 600, 0u), 800 * 600 - 1);
  }
}

TEST_F(RasterCanvasTest, ALineHasRoundEnds) {
  canvas.SetPenWidth(20);
  canvas.Line(100, 100, 200, 100);
  // The ends reach a half width beyond the end points, but only round them.
  EXPECT_EQ(At(91, 100), kWhite);
  EXPECT_EQ(At(209, 100), kWhite);
  EXPECT_EQ(At(150, 91), kWhite);
  EXPECT_EQ(At(92, 93), 0u);  // 10.6 from (100, 100): a square end would cover it
  // (208, 107) lies sqrt(64 + 49) = 10.6 from the end point (200, 100). That is past the radius of
  // 10, so the round cap leaves it black.
  EXPECT_EQ(At(208, 107), 0u);
  const Box box = PaintedBox();
  EXPECT_EQ(box.left, 90);
  EXPECT_EQ(box.right, 210);
  // The area is the 100 x 20 body plus two half discs of radius 10: 2000 + 314 = 2314, within 1%.
  const double expected = 100 * 20 + std::numbers::pi * 10 * 10;
  EXPECT_NEAR(PaintedArea(), expected, 0.01 * expected);
}

TEST_F(RasterCanvasTest, ALineOfNoLengthIsADisc) {
  canvas.SetPenWidth(12);
  canvas.Line(50.5f, 60.5f, 50.5f, 60.5f);
  // A pen of width 12 gives a disc of radius 6, with area pi * 36 = 113.1.
  EXPECT_NEAR(PaintedArea(), std::numbers::pi * 36, 2.0);
}

TEST_F(RasterCanvasTest, DrawingOffTheCanvasIsClipped) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The loop asserts nothing. Each call has ends far off the canvas, infinite or NaN, and has only
  // to return, for pens of width 1, 8 and 55.
  for (int16_t width : {1, 8, 55}) {
    canvas.SetPenWidth(width);
    canvas.Plot(-1000, -1000);
    canvas.Plot(1e9f, 300);
    canvas.Plot(400, -1e30f);
    canvas.Plot(nan, 10);
    canvas.Line(-5000, 300, -3000, 300);
    canvas.Line(900, -100, 2000, 700);
    canvas.Line(-inf, 0, 0, inf);
    canvas.Line(1e30f, 1e30f, -1e30f, -1e30f);
    canvas.Line(3e38f, 300, -3e38f, 300);
    canvas.Line(400, 300, 400, nan);
  }
  // The slope is 5100 / 6800 = 0.75, so at x = 400 the line is at y = -2250 + 3400 * 0.75 = 300,
  // the canvas centre.
  canvas.Line(-3000, -2250, 3800, 2850);  // far ends, through the middle
  EXPECT_EQ(At(400, 300), kWhite);
  canvas.Clear(&black);
  canvas.SetPenWidth(20);
  canvas.Plot(0, 599);
  canvas.Line(-50, 10, 850, 10);
  EXPECT_EQ(At(0, 599), kWhite);
  // The disc at the corner is clipped but still drawn. (5, 594) is 7.1 from its centre, inside the
  // radius of 10.
  EXPECT_EQ(At(5, 594), kWhite);
  EXPECT_EQ(At(0, 10), kWhite);
  EXPECT_EQ(At(799, 10), kWhite);
}

TEST_F(RasterCanvasTest, ClearRepaintsThePictureOverTheDrawing) {
  const Picture texture = TexturedPicture();
  canvas.Clear(&texture);
  canvas.SetPenWidth(40);
  canvas.Plot(400, 300);
  canvas.Line(0, 0, 799, 599);
  canvas.Clear(&texture);
  // Clear with a picture replaces everything drawn, leaving the canvas identical to the picture.
  EXPECT_TRUE(std::equal(texture.pixels.begin(), texture.pixels.end(), canvas.pixels()));
}

TEST_F(RasterCanvasTest, WithoutAPictureClearPaintsTheCanvasGrey) {
  canvas.Clear(nullptr);
  EXPECT_TRUE(std::all_of(canvas.pixels(), canvas.pixels() + 800 * 600,
                          [](uint32_t p) { return p == RasterCanvas::kBackgroundColor; }));
}

// The busiest frame matches cairo's rendering of the same calls.
TEST(RasterCanvasFrame, MatchesCairo) {
  const Picture texture = TexturedPicture();
  RasterCanvas raster;
  CairoCanvas cairo;
  for (Canvas* canvas : {static_cast<Canvas*>(&raster), static_cast<Canvas*>(&cairo)}) {
    canvas->Clear(&texture);
    // Both canvases get the same picture and the same calls through the Canvas interface.
    DrawWorstCaseFrame(*canvas);
  }
  const std::vector<uint32_t> reference = cairo.Pixels();
  int largest = 0;
  double total = 0;
  int changed = 0;
  for (size_t i = 0; i < reference.size(); ++i) {
    // Shifts 0, 8 and 16 cover the three colour bytes; the top byte is ignored.
    for (int shift = 0; shift <= 16; shift += 8) {
      const int ours = static_cast<int>((raster.pixels()[i] >> shift) & 0xFF);
      const int theirs = static_cast<int>((reference[i] >> shift) & 0xFF);
      largest = std::max(largest, std::abs(ours - theirs));
      total += std::abs(ours - theirs);
    }
    // This counts the pixels that cairo changed from the texture, which shows the frame really
    // draws over most of the 480,000 pixels.
    if (reference[i] != texture.pixels[i]) ++changed;
  }
  EXPECT_GT(changed, 100000);  // the frame is busy indeed
  // No channel may differ by more than 64 of 255, and the mean over all channels must stay under 1
  // of 255.
  EXPECT_LE(largest, 64);
  EXPECT_LT(total / (reference.size() * 3), 1.0);
  std::cout << "largest difference " << largest << "/255, mean " << total / (reference.size() * 3) << "/255\n";
}

}  // namespace
