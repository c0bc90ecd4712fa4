// The play field: grey noise, lighter toward the middle and darker toward the
// edges. The middle is kept calm and the top strip plain so that the blob and
// the health bar along the top edge read well.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/render/screen_pictures.h"
#include "tools/assets.h"
#include "tools/picture_kit.h"

namespace assets {

namespace {

constexpr int kPlainTopRows = 8;
constexpr uint8_t kTopStripGrey = 72;

// A fixed hash of a lattice point to [-1, 1]: the texture never depends on a
// random engine's order of draws.
double LatticeValue(int x, int y, int octave) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
               static_cast<uint32_t>(octave) * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return (h & 0xffff) / 32767.5 - 1.0;
}

double SmoothNoise(double x, double y, int octave) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double top = std::lerp(LatticeValue(x0, y0, octave), LatticeValue(x0 + 1, y0, octave), sx);
  const double bottom = std::lerp(LatticeValue(x0, y0 + 1, octave), LatticeValue(x0 + 1, y0 + 1, octave), sx);
  return std::lerp(top, bottom, sy);
}

struct Octave {
  double cellSize;
  double weight;
};
constexpr Octave kOctaves[] = {{96, 0.9}, {40, 0.6}, {16, 0.45}, {6, 0.35}, {2.5, 0.25}};

double Texture(int x, int y) {
  double sum = 0;
  for (int i = 0; i < static_cast<int>(std::size(kOctaves)); ++i) {
    sum += kOctaves[i].weight * SmoothNoise(x / kOctaves[i].cellSize, y / kOctaves[i].cellSize, i);
  }
  return sum;
}

uint8_t FieldGrey(int x, int y) {
  if (y < kPlainTopRows) return kTopStripGrey;
  const double dx = (x - kScreenWidth / 2.0) / (kScreenWidth / 2.0);
  const double dy = (y - kScreenHeight / 2.0) / (kScreenHeight / 2.0);
  const double r = std::min(1.0, std::sqrt((dx * dx + dy * dy) / 2));
  const double shade = 168 - 92 * r * r;
  const double roughness = 9 + 30 * r;
  return static_cast<uint8_t>(std::clamp(std::lround(shade + roughness * Texture(x, y)), 0L, 255L));
}

}  // namespace

void MakePlayField(const std::string& folder) {
  Painting p = NewPainting();
  cairo_surface_flush(p.surface);
  unsigned char* data = cairo_image_surface_get_data(p.surface);
  const int stride = cairo_image_surface_get_stride(p.surface);
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint32_t grey = FieldGrey(x, y);
      row[x] = grey << 16 | grey << 8 | grey;
    }
  }
  cairo_surface_mark_dirty(p.surface);
  Save(p, folder + "/" + ScreenPictureFile(Screen::Play));
}

}  // namespace assets
