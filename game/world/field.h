#pragma once

// The play field in pixels: the window, the canvas and every screen picture
// are this size, and the blob and the organisms stay on it.
inline constexpr int kFieldWidth = 800;
inline constexpr int kFieldHeight = 600;
