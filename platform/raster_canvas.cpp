#include "platform/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The stretch of one pixel row that a shape covers, in canvas x; empty when left > right.
struct Span {
  float left = std::numeric_limits<float>::infinity();
  float right = -std::numeric_limits<float>::infinity();
  bool Empty() const { return left > right; }
  void Join(const Span& other) {
    if (other.Empty()) return;
    left = std::min(left, other.left);
    right = std::max(right, other.right);
  }
};

// A segment from a to b with its unit direction; a dot when a equals b.
struct Segment {
  Segment(float ax_, float ay_, float bx_, float by_) : ax(ax_), ay(ay_), bx(bx_), by(by_) {
    length = std::hypot(bx - ax, by - ay);
    if (length > 0) {
      ux = (bx - ax) / length;
      uy = (by - ay) / length;
    }
  }
  float ax, ay, bx, by;
  float length = 0, ux = 0, uy = 0;

  float DistanceTo(float x, float y) const {
    const float t = std::clamp((x - ax) * ux + (y - ay) * uy, 0.0f, length);
    const float dx = x - (ax + ux * t);
    const float dy = y - (ay + uy * t);
    return std::sqrt(dx * dx + dy * dy);
  }
};

Span DiscRow(float cx, float cy, float radius, float y) {
  const float dy = y - cy;
  if (dy * dy > radius * radius) return {};
  const float half = std::sqrt(radius * radius - dy * dy);
  return {cx - half, cx + half};
}

// Narrows `span` to the x where lo <= c * x + k <= hi.
void Restrict(Span& span, float c, float k, float lo, float hi) {
  if (std::fabs(c) < 1e-6f) {
    if (k < lo || k > hi) span = {};
    return;
  }
  const float x1 = (lo - k) / c;
  const float x2 = (hi - k) / c;
  span.left = std::max(span.left, std::min(x1, x2));
  span.right = std::min(span.right, std::max(x1, x2));
}

// Row y of the points within `radius` of the segment: a convex shape, so its row
// is one stretch, the join of the two end discs' rows and the straight band's row.
Span CapsuleRow(const Segment& s, float radius, float y) {
  Span row = DiscRow(s.ax, s.ay, radius, y);
  if (s.length > 0) {
    row.Join(DiscRow(s.bx, s.by, radius, y));
    Span band{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Restrict(band, s.ux, s.uy * (y - s.ay) - s.ux * s.ax, 0, s.length);       // along the segment
    Restrict(band, -s.uy, s.ux * (y - s.ay) + s.uy * s.ax, -radius, radius);  // across it
    row.Join(band);
  }
  return row;
}

// The first and the last pixel index at or inside a coordinate, kept within
// [lo, hi]. Clamped before converting, so far-off coordinates cannot overflow an
// int; done by hand because ceil and floor are library calls on plain x86-64.
int CeilIndex(float value, int lo, int hi) {
  const float clamped = std::clamp(value, float(lo), float(hi));
  const int truncated = static_cast<int>(clamped);
  return truncated + (static_cast<float>(truncated) < clamped ? 1 : 0);
}
int FloorIndex(float value, int lo, int hi) {
  const float clamped = std::clamp(value, float(lo), float(hi));
  const int truncated = static_cast<int>(clamped);
  return truncated - (static_cast<float>(truncated) > clamped ? 1 : 0);
}

// Mixes a colour into a pixel by its coverage (0 to 1), red and blue together.
uint32_t Mix(uint32_t pixel, uint32_t color, float coverage) {
  const uint32_t a = static_cast<uint32_t>(coverage * 256.0f + 0.5f);
  const uint32_t rest = 256 - a;
  const uint32_t redBlue = ((color & 0xFF00FF) * a + (pixel & 0xFF00FF) * rest + 0x800080) >> 8;
  const uint32_t green = ((color & 0x00FF00) * a + (pixel & 0x00FF00) * rest + 0x008000) >> 8;
  return (redBlue & 0xFF00FF) | (green & 0x00FF00);
}

// Paints the rim pixels from..to of row y by their share within `outer` of the segment.
void BlendRim(uint32_t* row, const Segment& segment, float outer, int y, int from, int to, uint32_t color) {
  // No branches: a pixel the shape misses mixes in nothing and comes out unchanged.
  for (int x = from; x <= to; ++x) {
    const float distance = segment.DistanceTo(static_cast<float>(x), static_cast<float>(y));
    row[x] = Mix(row[x], color, std::clamp(outer - distance, 0.0f, 1.0f));
  }
}

// The game's coordinates are 16-bit numbers. Anything beyond a million pixels
// (or not a number at all) is dropped, so the arithmetic below never overflows.
bool Near(float coordinate) { return std::fabs(coordinate) <= 1e6f; }

uint32_t Pack(Color c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

}  // namespace

RasterCanvas::RasterCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, kBackgroundColor) {}

void RasterCanvas::Clear() {
  if (picture_ != nullptr && picture_->width == width_ && picture_->height == height_ &&
      picture_->pixels.size() == pixels_.size()) {
    std::memcpy(pixels_.data(), picture_->pixels.data(), pixels_.size() * sizeof(uint32_t));
  } else {
    std::fill(pixels_.begin(), pixels_.end(), kBackgroundColor);
  }
}

void RasterCanvas::SetPenColor(Color color) { penColor_ = Pack(color); }

void RasterCanvas::SetPenWidth(int16_t width) { penRadius_ = std::max<int16_t>(width, 1) / 2.0f; }

void RasterCanvas::Plot(float x, float y) {
  if (penRadius_ > 0.5f) {
    FillCapsule(x, y, x, y);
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

// Paints every pixel by the share of it within the pen's radius of the segment:
// the row's inner stretch, fully covered, in one fill, and only the rim pixels
// one by one.
void RasterCanvas::FillCapsule(float ax, float ay, float bx, float by) {
  if (!Near(ax) || !Near(ay) || !Near(bx) || !Near(by)) return;
  const Segment segment(ax, ay, bx, by);
  const float outer = penRadius_ + 0.5f;
  const float inner = penRadius_ - 0.5f;
  const int top = CeilIndex(std::min(ay, by) - outer, 0, height_);
  const int bottom = FloorIndex(std::max(ay, by) + outer, -1, height_ - 1);
  for (int y = top; y <= bottom; ++y) {
    const Span rim = CapsuleRow(segment, outer, static_cast<float>(y));
    if (rim.Empty()) continue;
    const int from = CeilIndex(rim.left, 0, width_);
    const int to = FloorIndex(rim.right, -1, width_ - 1);
    // The core, where every pixel is covered whole; where there is none it
    // starts past the rim's end, so the left rim runs through the whole row.
    int coreFrom = to + 1;
    int coreTo = to;
    const Span core = inner > 0 ? CapsuleRow(segment, inner, static_cast<float>(y)) : Span{};
    if (!core.Empty()) {
      coreFrom = CeilIndex(core.left, from, to + 1);
      coreTo = FloorIndex(core.right, coreFrom - 1, to);
    }
    uint32_t* row = &pixels_[static_cast<size_t>(y) * width_];
    BlendRim(row, segment, outer, y, from, coreFrom - 1, penColor_);
    FillSpan(row, coreFrom, coreTo);
    BlendRim(row, segment, outer, y, coreTo + 1, to, penColor_);
  }
}

void RasterCanvas::FillSpan(uint32_t* row, int from, int to) {
  if (from <= to) std::fill(row + from, row + to + 1, penColor_);
}
