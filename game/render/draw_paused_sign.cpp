#include <array>
#include <span>

#include "game/render/draw_frame.h"
#include "game/world/field.h"

namespace {

struct Point {
  float x, y;
};

// The word PAUSED, each letter a few strokes in a cell 28 wide and 44 high, top-left at (0, 0).
constexpr std::array<Point, 8> kP = {{{0, 44}, {0, 0}, {17, 0}, {24, 4}, {27, 11}, {24, 18}, {17, 22}, {0, 22}}};
constexpr std::array<Point, 3> kA = {{{0, 44}, {14, 0}, {28, 44}}};
constexpr std::array<Point, 2> kABar = {{{5, 29}, {23, 29}}};
constexpr std::array<Point, 7> kU = {{{0, 0}, {0, 30}, {4, 40}, {14, 44}, {24, 40}, {28, 30}, {28, 0}}};
constexpr std::array<Point, 12> kS = {
    {{27, 6}, {20, 0}, {8, 0}, {1, 6}, {1, 15}, {8, 21}, {20, 23}, {27, 29}, {27, 38}, {20, 44}, {8, 44}, {1, 38}}};
constexpr std::array<Point, 4> kE = {{{28, 0}, {0, 0}, {0, 44}, {28, 44}}};
constexpr std::array<Point, 2> kEBar = {{{0, 22}, {22, 22}}};
constexpr std::array<Point, 9> kD = {
    {{0, 0}, {0, 44}, {14, 44}, {24, 38}, {28, 28}, {28, 16}, {24, 6}, {14, 0}, {0, 0}}};

struct Stroke {
  int letter;  // the letter's place in the word, 0 to 5
  std::span<const Point> points;
};

constexpr std::array<Stroke, 8> kWord = {{
    {0, kP},
    {1, kA},
    {1, kABar},
    {2, kU},
    {3, kS},
    {4, kE},
    {4, kEBar},
    {5, kD},
}};

constexpr float kLetterAdvance = 40;
constexpr float kWordWidth = 5 * kLetterAdvance + 28;
constexpr float kLetterHeight = 44;
constexpr float kCentreX = kFieldWidth / 2.0f;
constexpr float kCentreY = kFieldHeight / 2.0f;

// The plate: a rounded bar, its rim a shade lighter than its face.
constexpr float kPlateHalfLength = 100;
constexpr int16_t kPlateWidth = 100;
constexpr int16_t kRimWidth = 6;
constexpr Color kRimColour = {60, 100, 120};
constexpr Color kPlateColour = {20, 32, 40};

// The letters are drawn as the blob is: a wide dark stroke beneath, a narrow light one on top.
struct Pen {
  Color colour;
  int16_t width;
};
constexpr std::array<Pen, 2> kLetterPens = {{{{60, 100, 120}, 10}, {{70, 170, 220}, 5}}};

void DrawPlate(Canvas& canvas) {
  canvas.SetPenColor(kRimColour);
  canvas.SetPenWidth(kPlateWidth + 2 * kRimWidth);
  canvas.Line(kCentreX - kPlateHalfLength, kCentreY, kCentreX + kPlateHalfLength, kCentreY);
  canvas.SetPenColor(kPlateColour);
  canvas.SetPenWidth(kPlateWidth);
  canvas.Line(kCentreX - kPlateHalfLength, kCentreY, kCentreX + kPlateHalfLength, kCentreY);
}

void DrawWord(Canvas& canvas, Pen pen) {
  const float left = kCentreX - kWordWidth / 2;
  const float top = kCentreY - kLetterHeight / 2;
  for (const Stroke& stroke : kWord) {
    const float x = left + stroke.letter * kLetterAdvance;
    for (size_t k = 1; k < stroke.points.size(); ++k) {
      canvas.SetPenColor(pen.colour);
      canvas.SetPenWidth(pen.width);
      canvas.Line(x + stroke.points[k - 1].x, top + stroke.points[k - 1].y, x + stroke.points[k].x,
                  top + stroke.points[k].y);
    }
  }
}

}  // namespace

void DrawPausedSign(Canvas& canvas) {
  DrawPlate(canvas);
  for (const Pen& pen : kLetterPens) DrawWord(canvas, pen);
}
