// The how-to-play screen: the rules with a ball of each colour, the controls
// with four pad diagrams and the keyboard's blocks, and the line that Start plays.
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

#include "game/render/key_caps.h"
#include "game/render/organism_marks.h"
#include "game/render/screen_pictures.h"
#include "tools/assets.h"
#include "tools/key_cap.h"
#include "tools/picture_kit.h"

namespace assets {

namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kPale{0.85, 0.90, 0.95};
constexpr Rgb kHint{1.0, 0.92, 0.55};

// A pad cell: column and row offsets from the empty centre.
struct Cell {
  int dx, dy;
};
constexpr Cell kUp{0, -1}, kUpRight{1, -1}, kRight{1, 0}, kDownRight{1, 1}, kDown{0, 1}, kLeft{-1, 0};
// Row by row from the top left.
constexpr std::array<Cell, 8> kAllButtons = {{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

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
    Square(cr, centreX + cell.dx * kCellStep, centreY + cell.dy * kCellStep, kCellSize, IsHeld(cell, held));
  }
  Arrow(cr, centreX, centreY, result, 26, eats ? 5 : 3, eats ? Rgb{1.0, 0.45, 0.35} : kWhite);
  CentredTextAt(cr, centreX, centreY + 82, caption, 17, Weight::Bold, kWhite);
  CentredTextAt(cr, centreX, centreY + 104, detail, 14, Weight::Regular, kPale);
}

// The eight keys of a block round its unused middle key, in the order of
// kKeyPlaces, lit as the example beside the block holds them; labelled with
// `labels`, or left blank for the game to letter with the player's layout.
void KeyBlock(cairo_t* cr, double centreX, double centreY, const std::string& labels, const char* example) {
  for (int k = 0; k < kLetterKeyCount; ++k) {
    const double x = centreX + kKeyPlaces[k].dx * kKeyStep, y = centreY + kKeyPlaces[k].dy * kKeyStep;
    Square(cr, x, y, kKeyCapSize, kLitKeys[k]);
    if (!labels.empty()) KeyLabel(cr, x, y, labels.substr(k, 1), kLitKeys[k]);
  }
  CentredTextAt(cr, centreX, centreY + 62, example, 14, Weight::Regular, kPale);
}

// The four arrow keys as they sit on the keyboard, up above the other three.
void ArrowKeys(cairo_t* cr, double centreX, double centreY, std::initializer_list<Cell> held, const char* example) {
  struct ArrowKey {
    Cell place;
    Cell arrow;
  };
  constexpr ArrowKey kKeys[] = {{{0, -1}, kUp}, {{-1, 0}, kLeft}, {{0, 0}, kDown}, {{1, 0}, kRight}};
  for (const ArrowKey& key : kKeys) {
    const double x = centreX + key.place.dx * kKeyStep, y = centreY + (key.place.dy + 0.5) * kKeyStep;
    const bool lit = IsHeld(key.arrow, held);
    Square(cr, x, y, kKeyCapSize, lit);
    Arrow(cr, x, y, key.arrow, 14, 2.5, KeyInk(lit));
  }
  CentredTextAt(cr, centreX, centreY + 62, example, 14, Weight::Regular, kPale);
}

// The game's mark of a kind (1 green to 5 light blue) over a ball, as the
// game draws it over the ball's core, `core` pixels wide.
void Mark(cairo_t* cr, double x, double y, double core, int kind) {
  const OrganismMark& mark = kOrganismMarks[kind - 1];
  const double ink = mark.white ? 1 : 0;
  cairo_set_source_rgb(cr, ink, ink, ink);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int s = 0; s < mark.strokeCount; ++s) {
    const MarkStroke& stroke = mark.strokes[s];
    const double x1 = x + stroke.x1 * core, y1 = y + stroke.y1 * core;
    switch (stroke.shape) {
      case MarkShape::Dot:
        cairo_arc(cr, x1, y1, stroke.width * core / 2, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        break;
      case MarkShape::Line:
        cairo_set_line_width(cr, stroke.width * core);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x + stroke.x2 * core, y + stroke.y2 * core);
        cairo_stroke(cr);
        break;
      case MarkShape::Ring:
        cairo_set_line_width(cr, stroke.width * core);
        cairo_arc(cr, x1, y1, (stroke.across - stroke.width) * core / 2, 0, 2 * std::numbers::pi);
        cairo_stroke(cr);
        break;
    }
  }
}

// A ball of the kind's colour with the kind's mark (none for black, kind 0), and the rule beside it.
void Rule(cairo_t* cr, double x, double y, Rgb colour, int kind, const char* text) {
  constexpr double kBall = 26;
  Ball(cr, x + 13, y - 6, kBall, colour);
  if (kind > 0) Mark(cr, x + 13, y - 6, kBall * 0.62, kind);
  TextAt(cr, x + 34, y, text, 18, Weight::Regular, kWhite);
}

}  // namespace

void MakeHowToPlay(const std::string& folder) {
  Painting p = NewPainting();
  FillBackdrop(p.cr, {0.06, 0.12, 0.20}, {0.02, 0.04, 0.08});
  CentredText(p.cr, 55, "How to play", 40, Weight::Bold, {0.55, 0.95, 0.55});

  // Each ball carries the mark the game can draw on its kind (K, or --marks).
  Rule(p.cr, 60, 88, kBlack, 0, "Avoid the black organisms: they take your health.");
  Rule(p.cr, 60, 117, kGreen, 1, "Eat all the green ones to win the level.");
  Rule(p.cr, 60, 146, kRed, 2, "Red gives speed");
  Rule(p.cr, 420, 146, kBlue, 3, "Blue gives shields");
  Rule(p.cr, 60, 175, kYellow, 4, "Yellow lets you eat black ones");
  Rule(p.cr, 420, 175, kLightBlue, 5, "Light blue gives health");
  TextAt(p.cr, 94, 195,
         "K in play shows these marks: food a dot, speed an arrow, shield a ring, power a star, health a plus.", 13,
         Weight::Regular, kPale);

  CentredText(p.cr, 214, "Hold one button to move. Hold two buttons to eat toward the one between them.", 17,
              Weight::Regular, kHint);
  PadDiagram(p.cr, 110, 272, {kRight}, kRight, false, "Move right", "right");
  PadDiagram(p.cr, 303, 272, {kUpRight}, kUpRight, false, "Move diagonally", "up-right");
  PadDiagram(p.cr, 497, 272, {kUpRight, kDownRight}, kRight, true, "Eat right", "up-right + down-right");
  PadDiagram(p.cr, 690, 272, {kRight, kDown}, kDownRight, true, "Eat diagonally", "right + down");

  // The keyboard's blocks: their keys stand where the pad's buttons do.
  CentredText(p.cr, 410, "Or the keyboard: the number pad (Num Lock on), the letters or the arrows.", 17,
              Weight::Regular, kHint);
  KeyBlock(p.cr, 110, 462, "78946123", "9 + 3: eat right");
  KeyBlock(p.cr, kLetterBlockX, kLetterBlockY, "", "E + C: eat right");
  ArrowKeys(p.cr, 497, 462, {kUp, kRight}, "up + right: eat up-right");
  TextAt(p.cr, 625, 442, "Enter: Start", 16, Weight::Regular, kPale);
  TextAt(p.cr, 625, 468, "Shift: Select", 16, Weight::Regular, kPale);
  TextAt(p.cr, 625, 494, "Escape: quit", 16, Weight::Regular, kPale);
  CentredText(p.cr, 574, "Press Start (Enter) to play", 28, Weight::Bold, kHint);
  Save(p, folder + "/" + ScreenPictureFile(Screen::HowToPlay));
}

}  // namespace assets
