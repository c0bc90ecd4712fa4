#include "sim/invariants.h"

#include <algorithm>
#include <array>

#include "game/world/field.h"
#include "game/world/health.h"

namespace {

// Checked only while a level is in play: `playing` is -1 after a tick only when
// that tick ran the blob body's update, which leaves every bulge in [-1, 10].
// A bulge a hair above 0 (below 2^-24) sinks to exactly -1 in 32-bit floats.
bool BulgesSettled(const WorldState& w) {
  return !w.playing ||
         std::ranges::all_of(w.ringBulge, [](float bulge) { return bulge >= -1.0f && bulge <= 10.0f; });
}

// Spawning counts the greens it lays and each swallowed green counts down, so
// the two agree on every screen from the first spawn at start-up on.
bool GreensCounted(const WorldState& w) {
  return w.greensLeft == std::ranges::count(w.smallKind, int16_t{kGreen});
}

// Outline points are written only through Round16: one that leaves 16 bits is
// the range error caught during the tick, not a rule checked here.
constexpr std::array kInvariants = {
    Invariant{"the blob's centre lies within 0..800 by 0..600",
              [](const WorldState& w) { return w.blobX >= 0 && w.blobX <= kFieldWidth && w.blobY >= 0 && w.blobY <= kFieldHeight; }},
    Invariant{"health is at most 800", [](const WorldState& w) { return w.health <= kFullHealth; }},
    Invariant{"every ringBulge is at least -1 and at most 10 after the blob body's update", BulgesSettled},
    Invariant{"greensLeft equals the green small organisms left", GreensCounted},
    Invariant{"the power-up timers are never negative",
              [](const WorldState& w) { return w.speedTicks >= 0 && w.shieldTicks >= 0 && w.powerTicks >= 0; }},
    Invariant{"the countdowns are never negative",
              [](const WorldState& w) {
                return w.screenDelay >= 0 && w.soundHoldTicks >= 0 && w.hurtSoundCooldown >= 0 && w.hitCooldown >= 0;
              }},
};

}  // namespace

const Invariant* FirstBrokenInvariant(const WorldState& world) {
  for (const Invariant& invariant : kInvariants) {
    if (!invariant.holds(world)) return &invariant;
  }
  return nullptr;
}
