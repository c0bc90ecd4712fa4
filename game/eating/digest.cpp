#include "game/rules/rules.h"
#include "game/world/numbers.h"

namespace {

constexpr int kStepPerTick = 6;
constexpr int kShrinkPerTick = 2;
constexpr int16_t kGoneBelowSize = 5;

// Moves 6 toward the centre on one axis. Taking off before giving back leaves
// the organism resting 0 to 5 pixels past the centre, right of it and below it.
void Approach(int16_t& position, int16_t centre) {
  if (position > centre) position = Narrow16(position - kStepPerTick);
  if (position < centre) position = Narrow16(position + kStepPerTick);
}

}  // namespace

// Swallowed organisms sink toward the blob's centre, shrinking, until they are gone.
void Rules::DigestSwallowedOrganisms() {
  for (int s = 0; s < kSwallowedSlots; ++s) {
    if (world.swallowedKind[s] <= 0) continue;
    Approach(world.swallowedX[s], world.blobX);
    Approach(world.swallowedY[s], world.blobY);
    world.swallowedSize[s] = Narrow16(world.swallowedSize[s] - kShrinkPerTick);
    if (world.swallowedSize[s] < kGoneBelowSize) world.swallowedKind[s] = kEmpty;
  }
}
