#include "sim/invariants.h"

#include <array>

namespace {

constexpr std::array kInvariants = {
    Invariant{"the blob's centre lies within 0..800 by 0..600",
              [](const WorldState& w) { return w.blobX >= 0 && w.blobX <= 800 && w.blobY >= 0 && w.blobY <= 600; }},
    Invariant{"health is at most 800", [](const WorldState& w) { return w.health <= 800; }},
};

}  // namespace

const Invariant* FirstBrokenInvariant(const WorldState& world) {
  for (const Invariant& invariant : kInvariants) {
    if (!invariant.holds(world)) return &invariant;
  }
  return nullptr;
}
