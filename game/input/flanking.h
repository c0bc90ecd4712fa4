#pragma once
#include <array>
#include <cstdint>

#include "game/world/world_state.h"

// An eat toward a move direction is asked for by holding the two directions
// that flank it, one either side.
struct FlankingPair {
  int16_t first;
  int16_t second;
};

constexpr FlankingPair FlankingDirections(int moveDirection) {
  return {static_cast<int16_t>((moveDirection + kDirections - 1) % kDirections),
          static_cast<int16_t>((moveDirection + 1) % kDirections)};
}

// The move direction that a and b flank, in either order; -1 when they flank
// none or either is no direction.
constexpr int FlankedDirection(int a, int b) {
  if (a < 0 || a >= kDirections || b < 0 || b >= kDirections) return -1;
  if ((b - a + kDirections) % kDirections == 2) return (a + 1) % kDirections;
  if ((a - b + kDirections) % kDirections == 2) return (b + 1) % kDirections;
  return -1;
}

// The eight pairs as the pad reports them: tried in this order, each one's
// directions reported first then second.
inline constexpr std::array<FlankingPair, kDirections> kPadPairs = {{
    {0, 2},  // up and right: up-right
    {1, 7},  // up-right and up-left: up
    {1, 3},  // up-right and down-right: right
    {4, 2},  // down and right: down-right
    {5, 3},  // down-left and down-right: down
    {6, 4},  // left and down: down-left
    {5, 7},  // down-left and up-left: left
    {0, 6},  // up and left: up-left
}};

constexpr bool EveryPadPairFlanks() {
  for (const FlankingPair& pair : kPadPairs) {
    if (FlankedDirection(pair.first, pair.second) < 0) return false;
  }
  return true;
}
static_assert(EveryPadPairFlanks(), "a pad pair is two directions that flank a third");
