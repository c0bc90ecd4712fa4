#pragma once
#include <cstdint>
#include <vector>

#include "game/shell/platform_interfaces.h"
#include "game/world/field.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// The same canvas drawn with cairo: the reference that the raster canvas's
// frames are compared with in tests. Pixel (i, j) is centred on the point (i, j).
class CairoCanvas : public Canvas {
 public:
  explicit CairoCanvas(int width = kFieldWidth, int height = kFieldHeight);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void Clear(const Picture* background) override;
  void SetPenColor(Color color) override;
  void SetPenWidth(int16_t width) override;
  void Plot(float x, float y) override;
  void Line(float x1, float y1, float x2, float y2) override;
  void CopyPicture(const Picture& picture, PixelRect part, int x, int y) override;

  // The image as 0x00RRGGBB pixels, row by row.
  std::vector<uint32_t> Pixels() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  double penWidth_ = 1;
};
