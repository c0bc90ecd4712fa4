#include <optional>

#include "game/render/draw_frame.h"
#include "game/render/key_caps.h"

namespace {

// A letter as a key cap prints it: small letters (a to z, à to þ) in capitals.
char32_t Capital(char32_t letter) {
  const bool asciiSmall = letter >= U'a' && letter <= U'z';
  const bool latin1Small = letter >= U'\u00E0' && letter <= U'\u00FE' && letter != U'\u00F7';
  return asciiSmall || latin1Small ? letter - 0x20 : letter;
}

using GlyphColumns = std::array<int, kLetterKeyCount>;

// Each letter's column in the glyph sheet; none when the sheet lacks one of them.
std::optional<GlyphColumns> ColumnsOf(const KeyLetters& letters) {
  GlyphColumns columns;
  for (int k = 0; k < kLetterKeyCount; ++k) {
    const size_t column = kKeyGlyphLetters.find(Capital(letters[k]));
    if (column == std::u32string_view::npos) return std::nullopt;
    columns[k] = static_cast<int>(column);
  }
  return columns;
}

}  // namespace

void DrawKeyLetters(const KeyLetters& letters, const Picture& glyphs, Canvas& canvas) {
  // A layout is shown whole or not at all: a block half of its letters and half
  // US ones would name no keyboard.
  const GlyphColumns columns = ColumnsOf(letters).value_or(*ColumnsOf(kUsKeyLetters));
  for (int k = 0; k < kLetterKeyCount; ++k) {
    const PixelRect glyph{columns[k] * kKeyGlyphSize, kLitKeys[k] ? kKeyGlyphSize : 0, kKeyGlyphSize, kKeyGlyphSize};
    canvas.CopyPicture(glyphs, glyph, kLetterBlockX + kKeyPlaces[k].dx * kKeyStep - kKeyGlyphInset,
                       kLetterBlockY + kKeyPlaces[k].dy * kKeyStep - kKeyGlyphInset);
  }
}
