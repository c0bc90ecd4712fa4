#include <array>

#include "game/render/draw_frame.h"
#include "game/world/numbers.h"

namespace {

// Three discs, the outer one as wide as the organism's size.
constexpr int kDiscs = 3;
constexpr std::array<double, kDiscs> kDiscDivisors = {1, 1.3, 1.5};

// By kind, green (1) to black (6): light tints of the organism's colour.
constexpr std::array<std::array<Color, kDiscs>, 6> kDigestColours = {{
    {{{0, 175, 0}, {0, 215, 0}, {0, 245, 0}}},
    {{{175, 0, 0}, {215, 0, 0}, {245, 0, 0}}},
    {{{0, 0, 175}, {0, 0, 215}, {0, 0, 245}}},
    {{{175, 175, 0}, {215, 215, 0}, {245, 245, 0}}},
    {{{0, 175, 175}, {0, 215, 215}, {0, 245, 245}}},
    {{{175, 175, 175}, {215, 215, 215}, {245, 245, 245}}},
}};

}  // namespace

void DrawSwallowedOrganisms(const WorldState& world, Canvas& canvas, DrawOptions options) {
  for (int s = 0; s < kSwallowedSlots; ++s) {
    const int16_t kind = world.swallowedKind[s];
    if (kind < kGreen || kind > kBlack) continue;
    for (int disc = 0; disc < kDiscs; ++disc) {
      canvas.SetPenWidth(Round16(world.swallowedSize[s] / kDiscDivisors[disc]));
      canvas.SetPenColor(kDigestColours[kind - kGreen][disc]);
      canvas.Plot(world.swallowedX[s], world.swallowedY[s]);
    }
    // The mark shrinks with the core as the organism is digested, until too small to show.
    if (options.marks) {
      DrawOrganismMark(canvas, kind, world.swallowedX[s], world.swallowedY[s],
                       Round16(world.swallowedSize[s] / kDiscDivisors[kDiscs - 1]),
                       kDigestColours[kind - kGreen][kDiscs - 1]);
    }
  }
}
