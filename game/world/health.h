#pragma once
#include <cstdint>

// The blob's health at a level's start, and the most it ever holds.
inline constexpr int16_t kFullHealth = 800;

// Ticks after a level's set-up and after every spawn in which black organisms
// take no health.
inline constexpr int16_t kHitGraceTicks = 30;
