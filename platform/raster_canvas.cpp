#include "platform/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/picture_copy.h"

namespace {

// std::clamp for the hot loops: min and max make no branch that could guess wrong.
float Clamp(float value, float lo, float hi) { return std::min(std::max(value, lo), hi); }

// The stretch of one pixel row that a shape covers, in canvas x; empty when left > right.
struct Span {
  float left = std::numeric_limits<float>::infinity();
  float right = -std::numeric_limits<float>::infinity();
  bool Empty() const { return left > right; }
  // Widens this stretch to take in `other`; chosen without branches, like the rest of a row's sums.
  void Join(const Span& other) {
    const bool empty = other.Empty();
    left = std::min(left, empty ? left : other.left);
    right = std::max(right, empty ? right : other.right);
  }
};

// A segment from a to b with its unit direction; a dot when a equals b, and
// then any direction measures distances right.
struct Segment {
  Segment(float ax_, float ay_, float bx_, float by_) : ax(ax_), ay(ay_), bx(bx_), by(by_) {
    length = std::hypot(bx - ax, by - ay);
    if (length > 0) {
      ux = (bx - ax) / length;
      uy = (by - ay) / length;
    }
  }
  float ax, ay, bx, by;
  float length = 0, ux = 1, uy = 0;

  // From the point's offsets along the segment and across it: past an end,
  // only the overshoot along counts. Both are straight in x, so along a row
  // the compiler keeps the y parts out of the loop.
  float DistanceTo(float x, float y) const {
    const float along = (x - ax) * ux + (y - ay) * uy;
    const float across = (x - ax) * uy - (y - ay) * ux;
    const float overshoot = along - Clamp(along, 0.0f, length);
    return std::sqrt(overshoot * overshoot + across * across);
  }
};

// Row y of a disc. A row that misses it gets an inside-out, empty stretch,
// chosen without a branch so that the compiler can work out several rows at once.
Span DiscRow(float cx, float cy, float radius, float y) {
  const float dy = y - cy;
  const float squared = radius * radius - dy * dy;
  const float half = std::sqrt(std::max(squared, 0.0f));
  return squared >= 0 ? Span{cx - half, cx + half} : Span{};
}

// Narrows `span` to the x where lo <= c * x + k <= hi. Inlined, as is
// CapsuleRow: they run twice a row, and the calls cost more than the sums.
[[gnu::always_inline]] inline void Restrict(Span& span, float c, float k, float lo, float hi) {
  if (std::fabs(c) < 1e-6f) {
    const bool holds = k >= lo && k <= hi;
    span.left = holds ? span.left : Span{}.left;
    span.right = holds ? span.right : Span{}.right;
    return;
  }
  const float x1 = (lo - k) / c;
  const float x2 = (hi - k) / c;
  span.left = std::max(span.left, std::min(x1, x2));
  span.right = std::min(span.right, std::max(x1, x2));
}

// Row y of the points within `radius` of the segment: a convex shape, so its row
// is one stretch, the join of the two end discs' rows and the straight band's row.
// A dot needs no case of its own: its band lies within its disc.
[[gnu::always_inline]] inline Span CapsuleRow(const Segment& s, float radius, float y) {
  Span row = DiscRow(s.ax, s.ay, radius, y);
  row.Join(DiscRow(s.bx, s.by, radius, y));
  Span band{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Restrict(band, s.ux, s.uy * (y - s.ay) - s.ux * s.ax, 0, s.length);       // along the segment
  Restrict(band, -s.uy, s.ux * (y - s.ay) + s.uy * s.ax, -radius, radius);  // across it
  row.Join(band);
  return row;
}

// The first pixel index at or after a coordinate (CeilIndex) and the last at or
// before it (FloorIndex), for a row or column of `size` pixels; anything beyond
// it comes out as -1 or `size`. Clamped before converting, so far-off
// coordinates cannot overflow an int, and shifted to be positive, where
// converting (which truncates) rounds down: ceil and floor are library calls
// on plain x86-64. The shift may round a coordinate within a hair of a pixel
// centre onto it; such a pixel's share is 0 or 1 all the same.
int CeilIndex(float value, int size) {
  const float shift = static_cast<float>(size + 1);
  return size + 1 - static_cast<int>(shift - Clamp(value, -1.0f, static_cast<float>(size)));
}
int FloorIndex(float value, int size) {
  return static_cast<int>(Clamp(value, -1.0f, static_cast<float>(size)) + 1.0f) - 1;
}

// A pixel's coverage (any number, the share of it a shape covers) as a weight
// of 0 to 256. Clamped as an integer, which compiles to conditional moves
// where the float clamp became branches.
uint32_t Weight(float coverage) {
  return static_cast<uint32_t>(std::clamp(static_cast<int>(coverage * 256.0f + 0.5f), 0, 256));
}

// Mixes a colour into a pixel by a weight of 0 to 256: each channel moves the
// weight's share of the way to the colour's, red and blue in one multiply. A
// channel below the pen's borrows from the one above, but the shift and the
// mask take the borrow away again, so every channel stays between the two.
uint32_t Mix(uint32_t pixel, uint32_t color, uint32_t weight) {
  const uint32_t redBlue = pixel & 0xFF00FF;
  const uint32_t green = pixel & 0x00FF00;
  const uint32_t mixedRedBlue = (redBlue + (((color & 0xFF00FF) - redBlue) * weight >> 8)) & 0xFF00FF;
  const uint32_t mixedGreen = (green + (((color & 0x00FF00) - green) * weight >> 8)) & 0x00FF00;
  return mixedRedBlue | mixedGreen;
}

// A shape's row in pixel indices, clipped to a row of `width`, from the
// stretches its rim and its core cover. With no core, coreFrom is past `to`, so
// the left rim runs through the whole row; a row that misses the shape or the
// canvas comes out with nothing to paint. The ends are converted independently
// and put in order with min and max alone: no branch and no chain of waits, so
// that, inlined, the compiler works out several of a disc's rows at once.
[[gnu::always_inline]] inline RasterCanvas::RowSpan PixelSpan(const Span& rim, const Span& core, int width) {
  const int from = std::max(CeilIndex(rim.left, width), 0);
  const int to = std::min(FloorIndex(rim.right, width), width - 1);
  const int coreFrom = std::min(std::max(CeilIndex(core.left, width), from), to + 1);
  const int coreTo = std::min(std::max(FloorIndex(core.right, width), coreFrom - 1), to);
  return {from, coreFrom, coreTo, to};
}

// The game's coordinates are 16-bit numbers. Anything beyond a million pixels
// (or not a number at all) is dropped, so the arithmetic below never overflows.
bool Near(float coordinate) { return std::fabs(coordinate) <= 1e6f; }

uint32_t Pack(Color c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

}  // namespace

RasterCanvas::RasterCanvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height, kBackgroundColor),
      rows_(static_cast<size_t>(height)) {}

void RasterCanvas::Clear(const Picture* background) {
  if (background != nullptr && background->width == width_ && background->height == height_ &&
      background->pixels.size() == pixels_.size()) {
    std::memcpy(pixels_.data(), background->pixels.data(), pixels_.size() * sizeof(uint32_t));
  } else {
    std::fill(pixels_.begin(), pixels_.end(), kBackgroundColor);
  }
}

void RasterCanvas::CopyPicture(const Picture& picture, PixelRect part, int x, int y) {
  CopyPictureInto(picture, part, x, y, pixels_.data(), width_, height_, width_);
}

void RasterCanvas::SetPenColor(Color color) { penColor_ = Pack(color); }

void RasterCanvas::SetPenWidth(int16_t width) { penRadius_ = std::max<int16_t>(width, 1) / 2.0f; }

void RasterCanvas::Plot(float x, float y) {
  if (penRadius_ > 0.5f) {
    FillDisc(x, y);
    return;
  }
  // The thinnest pen sets exactly the one pixel under the point.
  const float px = std::floor(x + 0.5f);
  const float py = std::floor(y + 0.5f);
  if (px >= 0 && py >= 0 && px < width_ && py < height_) {
    pixels_[static_cast<size_t>(py) * width_ + static_cast<size_t>(px)] = penColor_;
  }
}

void RasterCanvas::Line(float x1, float y1, float x2, float y2) { FillCapsule(x1, y1, x2, y2); }

// Paints every pixel by the share of it within the pen's radius of the segment.
void RasterCanvas::FillCapsule(float ax, float ay, float bx, float by) {
  if (!Near(ax) || !Near(ay) || !Near(bx) || !Near(by)) return;
  const Segment segment(ax, ay, bx, by);
  const float outer = penRadius_ + 0.5f;
  const float inner = penRadius_ - 0.5f;
  const int top = std::max(CeilIndex(std::min(ay, by) - outer, height_), 0);
  const int bottom = std::min(FloorIndex(std::max(ay, by) + outer, height_), height_ - 1);
  for (int y = top; y <= bottom; ++y) {
    const float rowY = static_cast<float>(y);
    // The thinnest pen's core (inner 0) is the segment itself: a pixel right on it is covered whole.
    rows_[y] = PixelSpan(CapsuleRow(segment, outer, rowY), CapsuleRow(segment, inner, rowY), width_);
  }
  PaintRows(top, bottom, [&](float x, float y) { return outer - segment.DistanceTo(x, y); });
}

// A disc needs none of the segment's sums: a row's ends come from one square
// root each, a rim pixel's share from its distance to the centre.
void RasterCanvas::FillDisc(float cx, float cy) {
  if (!Near(cx) || !Near(cy)) return;
  const float outer = penRadius_ + 0.5f;
  const float inner = penRadius_ - 0.5f;
  const int top = std::max(CeilIndex(cy - outer, height_), 0);
  const int bottom = std::min(FloorIndex(cy + outer, height_), height_ - 1);
  for (int y = top; y <= bottom; ++y) {
    const float rowY = static_cast<float>(y);
    rows_[y] = PixelSpan(DiscRow(cx, cy, outer, rowY), DiscRow(cx, cy, inner, rowY), width_);
  }
  PaintRows(top, bottom, [&](float x, float y) {
    const float dx = x - cx;
    const float dy = y - cy;
    return outer - std::sqrt(dx * dx + dy * dy);
  });
}

// The row ends are all worked out before any pixel is painted: they hang on
// square roots, and with no branch waiting on them the rows' sums overlap.
// Then each row's core is filled in one go and only its rim pixels blended,
// `coverage(x, y)` giving a rim pixel's share.
template <typename Coverage>
void RasterCanvas::PaintRows(int top, int bottom, Coverage coverage) {
  // Copies: as far as the compiler knows, a store to a pixel could change the
  // canvas's own numbers, and it would read them all again for every row.
  const uint32_t color = penColor_;
  uint32_t* const pixels = pixels_.data();
  const size_t width = static_cast<size_t>(width_);
  const RowSpan* const rows = rows_.data();
  for (int y = top; y <= bottom; ++y) {
    const RowSpan span = rows[y];
    uint32_t* row = pixels + static_cast<size_t>(y) * width;
    const float rowY = static_cast<float>(y);
    const auto blend = [&](int x) { row[x] = Mix(row[x], color, Weight(coverage(static_cast<float>(x), rowY))); };
    for (int x = span.from; x < span.coreFrom; ++x) blend(x);
    std::fill(row + span.coreFrom, row + span.coreTo + 1, color);
    for (int x = span.coreTo + 1; x <= span.to; ++x) blend(x);
  }
}
