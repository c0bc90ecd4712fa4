#pragma once
// The busiest frame the game draws, for the frame test and the benchmark: 62
// organisms of 5 discs each (widths 30 to 55) spread over the field, the blob's
// two 80-point outlines (widths 10 and 5) and the 7 lines of the health bar.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "game/render/canvas.h"
#include "game/world/field.h"

inline void DrawWorstCaseFrame(Canvas& canvas) {
  for (int ball = 0; ball < 62; ++ball) {
    const float x = 30.0f + static_cast<float>((ball * 97) % 740) + 0.37f * static_cast<float>(ball % 3);
    const float y = 30.0f + static_cast<float>((ball * 53) % 540) + 0.61f * static_cast<float>(ball % 5);
    for (int ring = 0; ring < 5; ++ring) {
      const uint8_t shade = static_cast<uint8_t>(40 + ring * 40);
      canvas.SetPenColor({shade, static_cast<uint8_t>((ball * 37) % 256), static_cast<uint8_t>(255 - shade)});
      canvas.SetPenWidth(static_cast<int16_t>(55 - ring * 6 - ball % 2));
      canvas.Plot(x + 0.5f * static_cast<float>(ring), y - 0.25f * static_cast<float>(ring));
    }
  }
  const struct {
    int16_t width;
    Color color;
  } outlines[] = {{10, {20, 90, 20}}, {5, {120, 220, 120}}};
  for (const auto& outline : outlines) {
    std::vector<float> xs, ys;
    for (int i = 0; i < 80; ++i) {
      const double angle = i * 4.5 * std::numbers::pi / 180.0;
      const double radius = 90.0 + 12.0 * std::sin(i * 0.7);
      xs.push_back(static_cast<float>(400.0 + radius * std::cos(angle)));
      ys.push_back(static_cast<float>(300.0 + radius * std::sin(angle)));
    }
    for (int i = 0; i < 80; ++i) {
      canvas.SetPenColor(outline.color);
      canvas.SetPenWidth(outline.width);
      canvas.Line(xs[i], ys[i], xs[(i + 1) % 80], ys[(i + 1) % 80]);
    }
  }
  for (int bar = 0; bar < 7; ++bar) {
    canvas.SetPenColor({static_cast<uint8_t>(200 - bar * 20), 30, 30});
    canvas.SetPenWidth(8);
    const float y = 556.0f + 2.0f * static_cast<float>(bar);
    canvas.Line(20.0f, y, 120.0f + 100.0f * static_cast<float>(bar), y + 3.0f);
  }
}

// A busy, non-uniform background picture, like the play field's texture.
inline Picture TexturedPicture(int width = kFieldWidth, int height = kFieldHeight) {
  Picture picture{"texture", width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t v = static_cast<uint32_t>((x * 7 + y * 13 + (x * y) % 17) % 200 + 30);
      picture.pixels[static_cast<size_t>(y) * width + x] = (v << 16) | ((255 - v) << 8) | ((v * 3) % 256);
    }
  }
  return picture;
}

// Paints the frame's last pixel black or white by turns: a window that shows
// only a frame that changes the screen then compares each frame whole, keeps
// it and shows it, the most a present costs.
inline void TurnLastPixel(Canvas& canvas, int64_t turn) {
  const uint8_t shade = turn % 2 == 0 ? 0 : 255;
  canvas.SetPenColor({shade, shade, shade});
  canvas.SetPenWidth(1);
  canvas.Plot(static_cast<float>(kFieldWidth - 1), static_cast<float>(kFieldHeight - 1));
}
