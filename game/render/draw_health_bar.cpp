#include <array>

#include "game/render/draw_frame.h"

namespace {

// Seven lines from the left edge, each shorter and darker, painted over the one before.
struct BarLine {
  double divisor;
  Color colour;
};

constexpr std::array<BarLine, 7> kBarLines = {{
    {1, {0, 200, 255}},
    {1.5, {0, 180, 225}},
    {2, {0, 160, 205}},
    {3, {0, 140, 185}},
    {4, {0, 120, 165}},
    {5, {0, 100, 145}},
    {7, {0, 80, 125}},
}};

constexpr int16_t kBarWidth = 8;
constexpr float kBarY = 4;

}  // namespace

void DrawHealthBar(const WorldState& world, Canvas& canvas) {
  canvas.SetPenWidth(kBarWidth);
  for (const BarLine& line : kBarLines) {
    canvas.SetPenColor(line.colour);
    canvas.Line(0, kBarY, static_cast<float>(world.displayedHealth / line.divisor), kBarY);
  }
}
