#pragma once
#include <array>
#include <cstdint>

// One level: how many organisms of each colour; the small ones left over are green.
struct LevelRow {
  int16_t smallBaseSize;
  int16_t blackBaseSize;
  int16_t smallCount;
  int16_t blackCount;
  int16_t redCount;
  int16_t blueCount;
  int16_t yellowCount;
  int16_t lightBlueCount;
};

inline constexpr std::array<LevelRow, 8> kLevelTable = {{
    // base sizes, small, black, red, blue, yellow, light blue
    {30, 40, 10, 4, 0, 0, 0, 1},
    {30, 40, 17, 7, 0, 1, 0, 2},
    {30, 40, 25, 10, 1, 1, 1, 3},
    {30, 40, 29, 13, 2, 2, 2, 4},
    {30, 40, 37, 17, 2, 3, 2, 5},
    {30, 40, 43, 19, 3, 4, 3, 5},
    {30, 40, 43, 19, 2, 1, 1, 3},
    {30, 40, 43, 19, 0, 0, 0, 0},
}};

// Completing this level wins the game.
inline constexpr int16_t kLastLevel = kLevelTable.size();
