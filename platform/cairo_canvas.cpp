/*
 * Implements the Canvas calls on a cairo RGB24 image surface. Pen drawing goes through the cairo
 * context. Clear and CopyPicture write the surface memory directly, between cairo_surface_flush
 * and cairo_surface_mark_dirty, so that cairo and the direct writes see each other's pixels.
 * Pixels reads the result back.
 */
#include "platform/cairo_canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/picture_copy.h"
#include "platform/raster_canvas.h"

CairoCanvas::CairoCanvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)) {
  // Pixel centres on whole coordinates, as on the raster canvas.
  cairo_translate(cr_, 0.5, 0.5);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  // Starts with the raster canvas's background colour.
  Clear(nullptr);
}

CairoCanvas::~CairoCanvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void CairoCanvas::Clear(const Picture* background) {
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // A background is used only when its size matches exactly; anything else, or none, gives the
  // plain background colour.
  const bool fits = background != nullptr && background->width == width_ && background->height == height_ &&
                    background->pixels.size() == static_cast<size_t>(width_) * height_;
  for (int y = 0; y < height_; ++y) {
    // Rows are addressed by cairo's stride, which may exceed four bytes times the width.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    if (fits) {
      std::copy_n(&background->pixels[static_cast<size_t>(y) * width_], width_, row);
    } else {
      std::fill_n(row, width_, RasterCanvas::kBackgroundColor);
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void CairoCanvas::CopyPicture(const Picture& picture, PixelRect part, int x, int y) {
  cairo_surface_flush(surface_);
  auto* image = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_));
  // The stride here is counted in pixels, not bytes.
  const size_t stride = cairo_image_surface_get_stride(surface_) / sizeof(uint32_t);
  CopyPictureInto(picture, part, x, y, image, width_, height_, stride);
  cairo_surface_mark_dirty(surface_);
}

void CairoCanvas::SetPenColor(Color color) {
  cairo_set_source_rgb(cr_, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

// Widths of 0 or less become 1.
void CairoCanvas::SetPenWidth(int16_t width) { penWidth_ = std::max<int16_t>(width, 1); }

void CairoCanvas::Plot(float x, float y) {
  if (penWidth_ > 1) {
    // penWidth_ is a double, so a width of 3 gives a radius of 1.5.
    cairo_arc(cr_, x, y, penWidth_ / 2, 0, 2 * std::numbers::pi);
  } else {
    // Snaps to the nearest pixel. For example, x = 2.4 gives floor(2.9) - 0.5 = 1.5; after the
    // half-pixel translate that fills exactly pixel 2.
    cairo_rectangle(cr_, std::floor(x + 0.5) - 0.5, std::floor(y + 0.5) - 0.5, 1, 1);
  }
  cairo_fill(cr_);
}

void CairoCanvas::Line(float x1, float y1, float x2, float y2) {
  cairo_set_line_width(cr_, penWidth_);
  cairo_move_to(cr_, x1, y1);
  cairo_line_to(cr_, x2, y2);
  cairo_stroke(cr_);
}

std::vector<uint32_t> CairoCanvas::Pixels() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<uint32_t> pixels(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    // RGB24 leaves the top byte unspecified, so it is masked off.
    for (int x = 0; x < width_; ++x) pixels[static_cast<size_t>(y) * width_ + x] = row[x] & 0x00FFFFFF;
  }
  return pixels;
}
