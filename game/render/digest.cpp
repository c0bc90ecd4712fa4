#include <array>

#include "game/shell/form1.h"
#include "game/world/numbers.h"

namespace {

constexpr int kStepPerTick = 6;
constexpr int kShrinkPerTick = 2;
constexpr int16_t kGoneBelowSize = 5;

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

// Moves 6 toward the centre on one axis. Taking off before giving back leaves
// the organism resting 0 to 5 pixels past the centre, right of it and below it.
void Approach(int16_t& position, int16_t centre) {
  if (position > centre) position = Narrow16(position - kStepPerTick);
  if (position < centre) position = Narrow16(position + kStepPerTick);
}

}  // namespace

void Form1::DigestSwallowedOrganisms() {
  for (int s = 0; s < kSwallowedSlots; ++s) {
    if (world.swallowedKind[s] > 0) {
      Approach(world.swallowedX[s], world.blobX);
      Approach(world.swallowedY[s], world.blobY);
      world.swallowedSize[s] = Narrow16(world.swallowedSize[s] - kShrinkPerTick);
      if (world.swallowedSize[s] < kGoneBelowSize) world.swallowedKind[s] = kEmpty;
    }

    const int16_t kind = world.swallowedKind[s];
    if (kind < kGreen || kind > kBlack) continue;
    for (int disc = 0; disc < kDiscs; ++disc) {
      canvas_.SetPenWidth(Round16(world.swallowedSize[s] / kDiscDivisors[disc]));
      canvas_.SetPenColor(kDigestColours[kind - kGreen][disc]);
      canvas_.Plot(world.swallowedX[s], world.swallowedY[s]);
    }
  }
}
