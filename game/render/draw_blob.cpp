#include <array>

#include "game/render/blink.h"
#include "game/render/draw_frame.h"

namespace {

// An outline's colour by its power-up timer.
struct OutlineColours {
  Color unpowered;
  Color powered;
  Color blinking;
};

constexpr OutlineColours kWideColours = {{60, 100, 120}, {0, 0, 205}, {120, 120, 255}};    // by the shield
constexpr OutlineColours kNarrowColours = {{70, 170, 220}, {205, 0, 0}, {205, 120, 205}};  // by the speed
constexpr int16_t kWideWidth = 10;
constexpr int16_t kNarrowWidth = 5;

Color ColourFor(const OutlineColours& colours, int16_t ticks) {
  if (ticks <= 0) return colours.unpowered;
  return InBlinkPhase(ticks) ? colours.blinking : colours.powered;
}

// A closed ring: the last segment runs from point 79 back to point 0.
void DrawRing(Canvas& canvas, const std::array<int16_t, kRingPoints>& x, const std::array<int16_t, kRingPoints>& y,
              Color colour, int16_t width) {
  for (int k = 0; k < kRingPoints; ++k) {
    const int next = (k + 1) % kRingPoints;
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(width);
    canvas.Line(x[k], y[k], x[next], y[next]);
  }
}

}  // namespace

// Last tick's ring wide and dark beneath, this tick's narrow and light on top,
// so the body's edge trails its motion by a tick.
void DrawBlob(const WorldState& world, Canvas& canvas) {
  DrawRing(canvas, world.lastRingX, world.lastRingY, ColourFor(kWideColours, world.shieldTicks), kWideWidth);
  DrawRing(canvas, world.ringX, world.ringY, ColourFor(kNarrowColours, world.speedTicks), kNarrowWidth);
}
