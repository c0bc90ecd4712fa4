#pragma once
// The pad's buttons and the keyboard's keys as the how-to-play picture draws
// them, shared with the glyph sheet that letters the letter block's caps.
#include <cairo.h>

#include <string>

#include "tools/picture_kit.h"

namespace assets {

// The face of a pad button or a key, lit when held.
Rgb KeyFace(bool lit);
// The ink of a key's label or arrow, dark on a lit key.
Rgb KeyInk(bool lit);
// A pad button or a key: its face and outline, a square `size` wide centred on (x, y).
void Square(cairo_t* cr, double centreX, double centreY, double size, bool lit);
// A key's label centred on the key whose centre is (x, y).
void KeyLabel(cairo_t* cr, double centreX, double centreY, const std::string& label, bool lit);

}  // namespace assets
