/*
 * Picks a cap's face and ink by whether it is lit, then draws the square cap with a fixed grey
 * outline and its label; KeyFace and KeyInk keep face and ink paired.
 */
#include "tools/key_cap.h"

namespace assets {

namespace {

constexpr Rgb kHeld{1.0, 0.80, 0.20};
constexpr Rgb kIdle{0.25, 0.30, 0.36};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kKeyLabel{0.06, 0.08, 0.12};

}  // namespace

Rgb KeyFace(bool lit) { return lit ? kHeld : kIdle; }

Rgb KeyInk(bool lit) { return lit ? kKeyLabel : kWhite; }

void Square(cairo_t* cr, double centreX, double centreY, double size, bool lit) {
  const Rgb fill = KeyFace(lit);
  cairo_rectangle(cr, centreX - size / 2, centreY - size / 2, size, size);
  cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
  // fill_preserve keeps the square's path so the outline is stroked round the same rectangle.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.75, 0.80, 0.85);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void KeyLabel(cairo_t* cr, double centreX, double centreY, const std::string& label, bool lit) {
  CentredTextAt(cr, centreX, centreY + 6, label, 15, Weight::Bold, KeyInk(lit));
}

}  // namespace assets
