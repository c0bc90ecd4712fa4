#pragma once
// Reading back what a drawing procedure asked of the canvas.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "headless/headless_game.h"

// The calls as letters, in order: C pen colour, W pen width, P plot, L line, B picture copy.
inline std::string CallPattern(const std::vector<CanvasOp>& ops) {
  std::string pattern;
  for (const CanvasOp& op : ops) {
    switch (op.kind) {
      case CanvasOp::Kind::PenColor:
        pattern += 'C';
        break;
      case CanvasOp::Kind::PenWidth:
        pattern += 'W';
        break;
      case CanvasOp::Kind::Plot:
        pattern += 'P';
        break;
      case CanvasOp::Kind::Line:
        pattern += 'L';
        break;
      case CanvasOp::Kind::CopyPicture:
        pattern += 'B';
        break;
    }
  }
  return pattern;
}

inline std::string Repeat(const std::string& part, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += part;
  return whole;
}

// One plot or line with the pen that was in force for it.
struct Stroke {
  Color color;
  int16_t width;
  float x1, y1, x2, y2;
};

inline std::vector<Stroke> Strokes(const std::vector<CanvasOp>& ops) {
  std::vector<Stroke> strokes;
  Color color{};
  int16_t width = 0;
  for (const CanvasOp& op : ops) {
    if (op.kind == CanvasOp::Kind::PenColor) color = op.color;
    if (op.kind == CanvasOp::Kind::PenWidth) width = op.width;
    if (op.kind == CanvasOp::Kind::Plot || op.kind == CanvasOp::Kind::Line) {
      strokes.push_back({color, width, op.x1, op.y1, op.x2, op.y2});
    }
  }
  return strokes;
}

inline std::ostream& operator<<(std::ostream& out, const Color& c) {
  return out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

// A colour's hue as the channels lit above its weakest, bits red 4, green 2,
// blue 1: green 2, yellow 6, light blue 3; 0 for a grey.
inline int LitChannels(Color c) {
  const int least = std::min({c.r, c.g, c.b});
  return (c.r > least ? 4 : 0) | (c.g > least ? 2 : 0) | (c.b > least ? 1 : 0);
}

// Every channel at least as bright, and not the same colour.
inline bool Lighter(Color c, Color than) { return c.r >= than.r && c.g >= than.g && c.b >= than.b && c != than; }
