// The how-to-play screen: the rules with a ball of each colour, the controls
// with four pad diagrams, and the line that Start plays.
#include <cmath>
#include <initializer_list>

#include "tools/assets.h"
#include "tools/picture_kit.h"

namespace assets {

namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kPale{0.85, 0.90, 0.95};
constexpr Rgb kHint{1.0, 0.92, 0.55};
constexpr Rgb kHeld{1.0, 0.80, 0.20};
constexpr Rgb kIdle{0.25, 0.30, 0.36};

// A pad cell: column and row offsets from the empty centre.
struct Cell {
  int dx, dy;
};
constexpr Cell kUpRight{1, -1}, kRight{1, 0}, kDownRight{1, 1}, kDown{0, 1};
constexpr Cell kAllButtons[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

constexpr double kCellSize = 30;
constexpr double kCellStep = 34;

bool IsHeld(Cell cell, std::initializer_list<Cell> held) {
  for (Cell h : held) {
    if (h.dx == cell.dx && h.dy == cell.dy) return true;
  }
  return false;
}

void Arrow(cairo_t* cr, double x, double y, Cell toward, double length, double width, Rgb colour) {
  const double norm = std::hypot(toward.dx, toward.dy);
  const double ux = toward.dx / norm, uy = toward.dy / norm;
  const double tipX = x + ux * length / 2, tipY = y + uy * length / 2;
  cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x - ux * length / 2, y - uy * length / 2);
  cairo_line_to(cr, tipX - ux * width, tipY - uy * width);
  cairo_stroke(cr);
  const double head = width * 2.2;
  cairo_move_to(cr, tipX, tipY);
  cairo_line_to(cr, tipX - ux * head - uy * head * 0.8, tipY - uy * head + ux * head * 0.8);
  cairo_line_to(cr, tipX - ux * head + uy * head * 0.8, tipY - uy * head - ux * head * 0.8);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The eight direction buttons around the empty centre, the held ones lit, and
// an arrow in the centre for what the blob does.
void PadDiagram(cairo_t* cr, double centreX, double centreY, std::initializer_list<Cell> held, Cell result, bool eats,
                const char* caption, const char* detail) {
  for (Cell cell : kAllButtons) {
    const Rgb fill = IsHeld(cell, held) ? kHeld : kIdle;
    const double x = centreX + cell.dx * kCellStep - kCellSize / 2;
    const double y = centreY + cell.dy * kCellStep - kCellSize / 2;
    cairo_rectangle(cr, x, y, kCellSize, kCellSize);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.75, 0.80, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  Arrow(cr, centreX, centreY, result, 26, eats ? 5 : 3, eats ? Rgb{1.0, 0.45, 0.35} : kWhite);
  CentredTextAt(cr, centreX, centreY + 82, caption, 17, Weight::Bold, kWhite);
  CentredTextAt(cr, centreX, centreY + 104, detail, 14, Weight::Regular, kPale);
}

void Rule(cairo_t* cr, double x, double y, Rgb colour, const char* text) {
  Ball(cr, x + 11, y - 6, 22, colour);
  TextAt(cr, x + 32, y, text, 18, Weight::Regular, kWhite);
}

}  // namespace

void MakeHowToPlay(const std::string& folder) {
  Painting p = NewPainting();
  FillBackdrop(p.cr, {0.06, 0.12, 0.20}, {0.02, 0.04, 0.08});
  CentredText(p.cr, 55, "How to play", 40, Weight::Bold, {0.55, 0.95, 0.55});

  Rule(p.cr, 60, 100, kBlack, "Avoid the black organisms: they take your health.");
  Rule(p.cr, 60, 132, kGreen, "Eat all the green ones to win the level.");
  Rule(p.cr, 60, 164, kRed, "Red gives speed");
  Rule(p.cr, 420, 164, kBlue, "Blue gives shields");
  Rule(p.cr, 60, 196, kYellow, "Yellow lets you eat black ones");
  Rule(p.cr, 420, 196, kLightBlue, "Light blue gives health");

  CentredText(p.cr, 248, "Hold one button to move. Hold two buttons to eat toward the one between them.", 17,
              Weight::Regular, kHint);
  PadDiagram(p.cr, 110, 318, {kRight}, kRight, false, "Move right", "right");
  PadDiagram(p.cr, 303, 318, {kUpRight}, kUpRight, false, "Move diagonally", "up-right");
  PadDiagram(p.cr, 497, 318, {kUpRight, kDownRight}, kRight, true, "Eat right", "up-right + down-right");
  PadDiagram(p.cr, 690, 318, {kRight, kDown}, kDownRight, true, "Eat diagonally", "right + down");

  CentredText(p.cr, 478, "Keyboard: the number pad with Num Lock on (8 up, 6 right, 9 up-right ...)", 16,
              Weight::Regular, kPale);
  CentredText(p.cr, 502, "Enter is Start, Shift is Select, Escape quits.", 16, Weight::Regular, kPale);
  CentredText(p.cr, 560, "Press Start (Enter) to play", 28, Weight::Bold, kHint);
  Save(p, folder + "/howtoplay.png");
}

}  // namespace assets
