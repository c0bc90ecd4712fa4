#pragma once
#include <array>

#include "common/pad_button_map.h"
#include "common/twips.h"

// Stepgrid's dialog as designed, in twips.
namespace stepgrid {

struct TwipsRect {
  int left, top, width, height;
};

struct PixelRect {
  int x, y, w, h;
};

constexpr PixelRect ToPixels(TwipsRect r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel};
}

inline constexpr int kClientWidthTwips = 6675;   // 445 pixels
inline constexpr int kClientHeightTwips = 4860;  // 324 pixels

inline constexpr TwipsRect kLabel1 = {3420, 420, 2955, 2955};
inline constexpr TwipsRect kLabel2 = {240, 3300, 2955, 315};
inline constexpr TwipsRect kCommand1 = {2460, 3960, 1575, 795};  // Begin Setup
inline constexpr TwipsRect kCommand2 = {60, 3960, 1635, 795};    // Restart
inline constexpr TwipsRect kCommand3 = {4860, 3960, 1635, 795};  // Save And Exit

// Label fonts in points; at 15 twips a pixel a point is 4/3 of a pixel.
inline constexpr double kLabel1Points = 18;
inline constexpr double kLabel2Points = 9.75;

// Shape1(0) to Shape1(9): the pad diagram, in map file order.
inline constexpr std::array<TwipsRect, kPadButtonCount> kShape1 = {{
    {1260, 600, 915, 855},   // up
    {2160, 600, 915, 855},   // up-right
    {2160, 1440, 915, 855},  // right
    {2160, 2280, 915, 855},  // down-right
    {1260, 2280, 915, 855},  // down
    {360, 2280, 915, 855},   // down-left
    {360, 1440, 915, 855},   // left
    {360, 600, 915, 855},    // up-left
    {600, 240, 915, 375},    // Select
    {1920, 240, 915, 375},   // Start
}};

}  // namespace stepgrid
