#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Color {
  uint8_t r, g, b;
  friend bool operator==(const Color&, const Color&) = default;
};

// A rectangle of pixels: its top left and its size.
struct PixelRect {
  int x, y, width, height;
};

// A picture: 32-bit pixels 0x00RRGGBB, row by row.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// The off-screen canvas every frame is drawn on before it is presented.
// Coordinates are play-field pixels, origin top-left, y down. Every operation
// paints opaquely and is clipped to the canvas.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // At the start of every frame: erases all drawing and repaints the shown
  // screen's picture (none, or one of another size: a plain background).
  virtual void Clear(const Picture* background) = 0;
  // Drawing procedures set both pen properties before every plot or line.
  virtual void SetPenColor(Color color) = 0;
  virtual void SetPenWidth(int16_t width) = 0;
  // A filled disc of diameter pen width centred on (x, y); width 1: one pixel.
  virtual void Plot(float x, float y) = 0;
  // A line pen width wide with round ends.
  virtual void Line(float x1, float y1, float x2, float y2) = 0;
  // The part of a picture, as it is, with its top left at (x, y); only what
  // lies in the picture and on the canvas is copied.
  virtual void CopyPicture(const Picture& picture, PixelRect part, int x, int y) = 0;
};
