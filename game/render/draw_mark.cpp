#include <cmath>

#include "game/render/draw_frame.h"
#include "game/render/organism_marks.h"
#include "game/world/numbers.h"

namespace {

constexpr Color kWhiteInk = {255, 255, 255};
constexpr Color kBlackInk = {0, 0, 0};

// A pen width in pixels for a length in core diameters: never below one pixel.
int16_t PenWidth(float across, int16_t core) {
  const long pixels = std::lround(across * static_cast<float>(core));
  return static_cast<int16_t>(pixels < 1 ? 1 : pixels);
}

}  // namespace

void DrawOrganismMark(Canvas& canvas, int16_t kind, int16_t x, int16_t y, int16_t core, Color coreColour) {
  if (kind < kGreen || kind > kLightBlue || core < kSmallestMarkedCore) return;
  const OrganismMark& mark = kOrganismMarks[kind - kGreen];
  const Color ink = mark.white ? kWhiteInk : kBlackInk;
  const float scale = core;
  for (int s = 0; s < mark.strokeCount; ++s) {
    const MarkStroke& stroke = mark.strokes[s];
    const float x1 = x + stroke.x1 * scale, y1 = y + stroke.y1 * scale;
    canvas.SetPenColor(ink);
    switch (stroke.shape) {
      case MarkShape::Dot:
        canvas.SetPenWidth(PenWidth(stroke.width, core));
        canvas.Plot(x1, y1);
        break;
      case MarkShape::Line:
        canvas.SetPenWidth(PenWidth(stroke.width, core));
        canvas.Line(x1, y1, x + stroke.x2 * scale, y + stroke.y2 * scale);
        break;
      case MarkShape::Ring: {
        // The canvas fills discs only: a disc of ink, then the core's own colour inside it.
        const int16_t outer = PenWidth(stroke.across, core);
        canvas.SetPenWidth(outer);
        canvas.Plot(x1, y1);
        canvas.SetPenColor(coreColour);
        canvas.SetPenWidth(Narrow16(outer - 2 * PenWidth(stroke.width, core)));
        canvas.Plot(x1, y1);
        break;
      }
    }
  }
}
