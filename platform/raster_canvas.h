#pragma once
#include <cstdint>
#include <vector>

#include "game/shell/platform_interfaces.h"
#include "game/world/field.h"

// The canvas the game draws every frame on: a persistent image of 0x00RRGGBB
// pixels with a background picture. The game draws only discs and round-ended
// lines, so a small antialiased span rasterizer of our own does it, several
// times faster than a general vector library. Pixel (i, j) is centred on the
// point (i, j).
class RasterCanvas : public Canvas {
 public:
  static constexpr uint32_t kBackgroundColor = 0xC0C0C0;  // light grey, seen only without a picture

  explicit RasterCanvas(int width = kFieldWidth, int height = kFieldHeight);

  void Clear(const Picture* background) override;
  void SetPenColor(Color color) override;
  void SetPenWidth(int16_t width) override;
  void Plot(float x, float y) override;
  void Line(float x1, float y1, float x2, float y2) override;
  void CopyPicture(const Picture& picture, PixelRect part, int x, int y) override;

  const uint32_t* pixels() const { return pixels_.data(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // One row of a shape, in pixels: the rim from..to, within it the core,
  // covered whole, coreFrom..coreTo.
  struct RowSpan {
    int from, coreFrom, coreTo, to;
  };

 private:
  void FillCapsule(float ax, float ay, float bx, float by);
  void FillDisc(float cx, float cy);
  template <typename Coverage>
  void PaintRows(int top, int bottom, Coverage coverage);

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
  std::vector<RowSpan> rows_;  // the shape being drawn, by canvas row
  uint32_t penColor_ = 0;
  float penRadius_ = 0.5f;
};
