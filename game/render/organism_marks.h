#pragma once
// The marks for players who cannot tell the organisms' colours apart: one
// simple shape per kind, in black or white, drawn over the ball's core. The
// shapes are in units of the core's diameter, centred on the organism, y down,
// so that a mark grows and shrinks with its ball and stays inside the core.
// Plain numbers only: the how-to-play picture draws the same shapes.
#include <array>

enum class MarkShape { Dot, Line, Ring };

struct MarkStroke {
  MarkShape shape;
  float x1, y1;  // Dot, Ring: the centre; Line: one end
  float x2, y2;  // Line: the other end
  float width;   // Dot: its diameter; Line, Ring: the stroke's width
  float across;  // Ring: its outer diameter
};

struct OrganismMark {
  bool white;  // white strokes on the dark cores, black on the bright ones
  int strokeCount;
  std::array<MarkStroke, 3> strokes;
};

// By kind, green (1) to light blue (5); black organisms carry none.
// Food a dot, speed a chevron pointing ahead, shield a ring, power a
// six-armed star, health a plus.
inline constexpr std::array<OrganismMark, 5> kOrganismMarks = {{
    {false, 1, {{{MarkShape::Dot, 0, 0, 0, 0, 0.5f, 0}}}},
    {true,
     2,
     {{{MarkShape::Line, -0.17f, -0.3f, 0.17f, 0, 0.17f, 0}, {MarkShape::Line, 0.17f, 0, -0.17f, 0.3f, 0.17f, 0}}}},
    {true, 1, {{{MarkShape::Ring, 0, 0, 0, 0, 0.15f, 0.78f}}}},
    {false,
     3,
     {{{MarkShape::Line, 0, -0.38f, 0, 0.38f, 0.13f, 0},
       {MarkShape::Line, -0.33f, -0.19f, 0.33f, 0.19f, 0.13f, 0},
       {MarkShape::Line, -0.33f, 0.19f, 0.33f, -0.19f, 0.13f, 0}}}},
    {false, 2, {{{MarkShape::Line, 0, -0.36f, 0, 0.36f, 0.2f, 0}, {MarkShape::Line, -0.36f, 0, 0.36f, 0, 0.2f, 0}}}},
}};

// A core narrower than this shows no mark: its strokes would blur into a smudge.
inline constexpr int kSmallestMarkedCore = 10;
