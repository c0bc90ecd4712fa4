/*
 * Shapes the blob's ring of points each tick in play. The power-up countdowns run down and one
 * point and its neighbours are pushed outward. Each point is then placed at its radius plus bulge
 * around the blob's centre. Bulges shrink by one a tick, except at the pushed point, and are
 * capped at kMaxBulge.
 */
#include "game/rules/rules.h"
#include "game/world/countdown.h"
#include "game/world/numbers.h"
#include "game/world/ring.h"
#include "game/world/ring_trig.h"

namespace {

constexpr float kMaxBulge = 10.0f;
constexpr int kWobbleReach = 4;  // neighbours pushed out on each side

}  // namespace

void Rules::UpdateBlobBody() {
  CountDown(world.speedTicks);
  CountDown(world.powerTicks);
  CountDown(world.shieldTicks);

  WobbleBlob();

  for (int i = 0; i < kRingPoints; ++i) {
    world.lastRingX[i] = world.ringX[i];
    world.lastRingY[i] = world.ringY[i];

    const float rho = static_cast<float>(world.ringRadius[i]) + world.ringBulge[i];
    world.ringX[i] = Round16(rho * kRingCosine[i] + world.blobX);
    world.ringY[i] = Round16(rho * kRingSine[i] + world.blobY);

    // The point is placed first, so a bulge raised this tick shows in full once.
    if (world.ringBulge[i] > 0.0f && i != world.wobblePoint) world.ringBulge[i] -= 1.0f;
    if (world.ringBulge[i] > kMaxBulge) world.ringBulge[i] = kMaxBulge;
  }
}

void Rules::WobbleBlob() {
  world.wobbleTimer = static_cast<int16_t>(world.wobbleTimer + 1);
  if (world.wobbleTimer > 1) {
    // The timer goes 1, then 2 and back to 0, so a new point is picked every second call.
    world.wobblePoint = Round16(79.0 * state.random.Rnd());
    world.wobbleTimer = 0;
  }

  const int c = world.wobblePoint;
  // The pushed point grows by a twentieth of the blob's radius, 1.5 for a radius of 30.
  world.ringBulge[c] = static_cast<float>(world.ringBulge[c] + world.blobRadius / 20.0);
  for (int k = 1; k <= kWobbleReach; ++k) {
    // For k = 1 to 4 this gives about 3.23, 2.46, 1.69 and 0.92.
    const double push = 4.0 - k / 1.3;
    // WrapRing keeps c plus or minus k on the ring, so the push wraps past the first and last
    // points.
    float& forward = world.ringBulge[WrapRing(c + k)];
    float& back = world.ringBulge[WrapRing(c - k)];
    forward = static_cast<float>(forward + push);
    back = static_cast<float>(back + push);
  }
}
