#include <array>

#include "game/shell/form1.h"
#include "game/world/numbers.h"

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

constexpr int16_t kDefeatBelow = 6;
constexpr int16_t kFallPerTick = 12;
constexpr int16_t kBarWidth = 8;
constexpr float kBarY = 4;

}  // namespace

void Form1::DrawHealthBar() {
  // Defeat waits for the bar to run down, so it is judged on last tick's bar.
  if (world.displayedHealth < kDefeatBelow && world.health < kDefeatBelow) ShowGameOverScreen();

  // The bar falls smoothly and rises at once.
  if (world.displayedHealth > world.health) world.displayedHealth = Narrow16(world.displayedHealth - kFallPerTick);
  if (world.displayedHealth < world.health) world.displayedHealth = world.health;

  canvas_.SetPenWidth(kBarWidth);
  for (const BarLine& line : kBarLines) {
    canvas_.SetPenColor(line.colour);
    canvas_.Line(0, kBarY, static_cast<float>(world.displayedHealth / line.divisor), kBarY);
  }
}
