#pragma once

// Both programs keep their window sizes and layouts in twips, as their forms
// were drawn: 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;
