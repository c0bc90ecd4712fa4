#include <array>

#include "game/render/blink.h"
#include "game/render/draw_frame.h"
#include "game/world/numbers.h"

namespace {

// A ball is five discs on one centre, widest first.
constexpr int kDiscs = 5;
constexpr std::array<int, kDiscs> kDiscWidthOverSize = {5, 3, 0, -5, -10};

using BallColours = std::array<Color, kDiscs>;

// By kind, green (1) to light blue (5); the cores of yellow and light blue are brighter.
constexpr std::array<BallColours, 5> kSmallColours = {{
    {{{44, 140, 44}, {44, 160, 44}, {44, 180, 44}, {44, 190, 44}, {44, 225, 44}}},
    {{{140, 44, 44}, {160, 44, 44}, {180, 44, 44}, {190, 44, 44}, {225, 44, 44}}},
    {{{44, 44, 140}, {44, 44, 160}, {44, 44, 180}, {44, 44, 190}, {44, 44, 225}}},
    {{{140, 140, 44}, {160, 160, 44}, {180, 180, 44}, {190, 190, 44}, {225, 255, 44}}},
    {{{44, 140, 140}, {44, 160, 160}, {44, 180, 180}, {44, 190, 190}, {44, 255, 255}}},
}};

// Black organisms: dark without the power, pale with it, darker grey on the
// blink ticks of its end. The core (the fifth entry) is chosen apart.
constexpr BallColours kBlackUnpowered = {{{100, 100, 100}, {80, 80, 80}, {60, 60, 60}, {30, 30, 30}, {0, 0, 0}}};
constexpr BallColours kBlackBlinking = {{{80, 80, 80}, {110, 110, 110}, {130, 130, 130}, {150, 150, 150}, {}}};
constexpr BallColours kBlackPowered = {{{135, 135, 135}, {155, 155, 155}, {175, 175, 175}, {205, 205, 205}, {}}};
constexpr Color kPoweredCore = {255, 255, 255};
constexpr Color kBlinkingCore = {180, 180, 180};

void DrawBall(Canvas& canvas, int16_t x, int16_t y, int16_t size, const BallColours& colours) {
  for (int disc = 0; disc < kDiscs; ++disc) {
    canvas.SetPenColor(colours[disc]);
    canvas.SetPenWidth(Narrow16(size + kDiscWidthOverSize[disc]));
    canvas.Plot(x, y);
  }
}

// Neighbouring black organisms blink their cores in turn as the power runs out.
BallColours BlackColours(int16_t powerTicks, int slot) {
  if (powerTicks <= 0) return kBlackUnpowered;
  BallColours colours = InBlinkPhase(powerTicks) ? kBlackBlinking : kBlackPowered;
  const bool coreBlinks = Narrow16(powerTicks + slot) % 2 == 1 && powerTicks < kBlinkBelowTicks;
  colours[kDiscs - 1] = coreBlinks ? kBlinkingCore : kPoweredCore;
  return colours;
}

}  // namespace

void DrawOrganisms(const WorldState& world, Canvas& canvas, DrawOptions options) {
  for (int i = 0; i < kSmallSlots; ++i) {
    const int16_t kind = world.smallKind[i];
    if (kind < kGreen || kind > kLightBlue) continue;
    const BallColours& colours = kSmallColours[kind - kGreen];
    DrawBall(canvas, world.smallX[i], world.smallY[i], world.smallSize[i], colours);
    // Right over its own ball, so that an organism drawn later covers the mark too.
    if (options.marks) {
      DrawOrganismMark(canvas, kind, world.smallX[i], world.smallY[i],
                       Narrow16(world.smallSize[i] + kDiscWidthOverSize[kDiscs - 1]), colours[kDiscs - 1]);
    }
  }
  for (int j = 0; j < kBlackSlots; ++j) {
    if (world.blackAlive[j] == kEmpty) continue;
    DrawBall(canvas, world.blackX[j], world.blackY[j], world.blackSize[j], BlackColours(world.powerTicks, j));
  }
}
