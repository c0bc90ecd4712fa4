#pragma once
#include <array>

#include "common/pad_button_map.h"

// Stepgrid's fixed window, in pixels from the top-left corner of its client area.
namespace stepgrid {

struct PixelRect {
  int x, y, w, h;
};

inline constexpr int kWindowWidth = 445;
inline constexpr int kWindowHeight = 324;

// The instruction beside the diagram, and the hint under it.
inline constexpr PixelRect kInstruction = {228, 28, 197, 197};
inline constexpr PixelRect kOneButtonHint = {16, 220, 197, 21};
// The three buttons along the bottom.
inline constexpr PixelRect kBeginSetupButton = {164, 264, 105, 53};
inline constexpr PixelRect kRestartButton = {4, 264, 109, 53};
inline constexpr PixelRect kSaveAndExitButton = {324, 264, 109, 53};

// Font sizes in pixels: 18 and 9.75 points at 96 dots an inch.
inline constexpr int kInstructionFontSize = 24;
inline constexpr int kOneButtonHintFontSize = 13;

// The pad diagram, one rectangle a pad button, in map file order.
inline constexpr std::array<PixelRect, kPadButtonCount> kDiagramButtons = {{
    {84, 40, 61, 57},    // up
    {144, 40, 61, 57},   // up-right
    {144, 96, 61, 57},   // right
    {144, 152, 61, 57},  // down-right
    {84, 152, 61, 57},   // down
    {24, 152, 61, 57},   // down-left
    {24, 96, 61, 57},    // left
    {24, 40, 61, 57},    // up-left
    {40, 16, 61, 25},    // Select
    {128, 16, 61, 25},   // Start
}};

}  // namespace stepgrid
