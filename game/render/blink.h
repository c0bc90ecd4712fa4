#pragma once
#include <cstdint>

// A power-up blinks through its last ticks, below this many left.
inline constexpr int16_t kBlinkBelowTicks = 40;

// A power-up's last 39 ticks: its colours switch every tick while it runs out.
constexpr bool InBlinkPhase(int16_t ticks) { return ticks > 0 && ticks % 2 == 1 && ticks < kBlinkBelowTicks; }
