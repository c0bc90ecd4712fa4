// The glyph sheet that letters the how-to-play screen's letter block: each of
// kKeyGlyphLetters on an idle cap's face and on a lit one, drawn exactly as the
// picture draws a key's label, so a glyph laid on a blank cap makes the very
// pixels of a labelled one.
#include <stdexcept>
#include <string>

#include "game/render/key_caps.h"
#include "tools/assets.h"
#include "tools/key_cap.h"
#include "tools/picture_kit.h"

namespace assets {

namespace {

// Room round a glyph in which any ink would fall on the cap's outline.
constexpr int kMargin = 6;
constexpr int kTileSize = kKeyGlyphSize + 2 * kMargin;

std::string Utf8(char32_t letter) {
  std::string bytes;
  if (letter < 0x80) {
    bytes += static_cast<char>(letter);
  } else if (letter < 0x800) {
    bytes += static_cast<char>(0xC0 | letter >> 6);
    bytes += static_cast<char>(0x80 | (letter & 0x3F));
  } else {
    throw std::logic_error("a key glyph beyond U+07FF");
  }
  return bytes;
}

// The letter on a cap's face with room round it, the cap's centre at the
// glyph's centre pixel.
Painting GlyphTile(char32_t letter, bool lit) {
  Painting tile = NewPainting(kTileSize, kTileSize);
  const Rgb face = KeyFace(lit);
  cairo_set_source_rgb(tile.cr, face.r, face.g, face.b);
  cairo_paint(tile.cr);
  KeyLabel(tile.cr, kMargin + kKeyGlyphInset, kMargin + kKeyGlyphInset, Utf8(letter), lit);
  cairo_surface_flush(tile.surface);
  return tile;
}

// Whether the tile's room round the glyph is the bare face: no ink would fall on the outline.
bool FitsTheCap(cairo_surface_t* tile) {
  const unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  const auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x]; };
  const auto inside = [](int at) { return at >= kMargin && at < kMargin + kKeyGlyphSize; };
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      if (!(inside(x) && inside(y)) && pixel(x, y) != pixel(0, 0)) return false;
    }
  }
  return true;
}

}  // namespace

void MakeKeyGlyphs(const std::string& folder) {
  Painting sheet = NewPainting(kKeyGlyphSheetWidth, kKeyGlyphSheetHeight);
  cairo_set_operator(sheet.cr, CAIRO_OPERATOR_SOURCE);
  for (size_t i = 0; i < kKeyGlyphLetters.size(); ++i) {
    for (const bool lit : {false, true}) {
      const Painting tile = GlyphTile(kKeyGlyphLetters[i], lit);
      const bool fits = FitsTheCap(tile.surface);
      const int x = static_cast<int>(i) * kKeyGlyphSize, y = lit ? kKeyGlyphSize : 0;
      cairo_set_source_surface(sheet.cr, tile.surface, x - kMargin, y - kMargin);
      cairo_rectangle(sheet.cr, x, y, kKeyGlyphSize, kKeyGlyphSize);
      cairo_fill(sheet.cr);
      Free(tile);
      if (!fits) {
        Free(sheet);
        throw std::runtime_error("the key glyph U+" + std::to_string(static_cast<uint32_t>(kKeyGlyphLetters[i])) +
                                 " reaches out of its cap");
      }
    }
  }
  Save(sheet, folder + "/" + kKeyGlyphsFile);
}

}  // namespace assets
