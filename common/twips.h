#pragma once

// Both programs' screens were designed in twips, 15 to a pixel on the screens
// they were drawn for.
inline constexpr int kTwipsPerPixel = 15;
