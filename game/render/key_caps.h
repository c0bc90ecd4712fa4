#pragma once
// The letter block's key caps on the how-to-play picture and the glyphs they
// are lettered with. The picture leaves the eight caps blank; each frame of the
// screen letters them with the names the player's layout gives those keys, so
// the keys the game reads by place show what they type. The asset generator
// draws the blank caps and the glyph sheet from these same numbers.
#include <array>
#include <string_view>

// The letter block's keys, row by row from the top left, the middle key left
// out (the number pad's order round 5); a letter is a Unicode character.
inline constexpr int kLetterKeyCount = 8;
using KeyLetters = std::array<char32_t, kLetterKeyCount>;
// Those keys on a US keyboard, the letters every layout falls back to.
inline constexpr KeyLetters kUsKeyLetters = {U'Q', U'W', U'E', U'A', U'D', U'Z', U'X', U'C'};

// Where each cap stands: columns and rows from the block's middle key.
struct KeyPlace {
  int dx, dy;
};
inline constexpr std::array<KeyPlace, kLetterKeyCount> kKeyPlaces = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
// The keys lit as held: up-right and down-right, the example's eat to the right.
inline constexpr std::array<bool, kLetterKeyCount> kLitKeys = {false, false, true, false, false, false, false, true};

// The caps' outline and the distance between cap centres, in pixels.
inline constexpr int kKeyCapSize = 24;
inline constexpr int kKeyStep = 27;
// The letter block's middle key on the how-to-play picture.
inline constexpr int kLetterBlockX = 303;
inline constexpr int kLetterBlockY = 462;

// A glyph is the inside of a cap, within its outline: the cap's face with the
// letter on it, centred on the cap's centre pixel.
inline constexpr int kKeyGlyphSize = kKeyCapSize - 2;
inline constexpr int kKeyGlyphInset = kKeyGlyphSize / 2;  // from a cap's centre to its glyph's top left

// The letters the glyph sheet holds: ASCII's capitals, digits and signs (but
// |, too tall for a cap), and Latin-1's capitals. The sheet keeps them left to right in this order, on an
// idle cap in its top row and on a lit cap below.
inline constexpr std::u32string_view kKeyGlyphLetters =
    U"!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`{}~"
    U"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6\u00C7\u00C8\u00C9\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF"
    U"\u00D0\u00D1\u00D2\u00D3\u00D4\u00D5\u00D6\u00D8\u00D9\u00DA\u00DB\u00DC\u00DD\u00DE";
inline constexpr const char* kKeyGlyphsFile = "keyglyphs.png";
inline constexpr int kKeyGlyphSheetWidth = static_cast<int>(kKeyGlyphLetters.size()) * kKeyGlyphSize;
inline constexpr int kKeyGlyphSheetHeight = 2 * kKeyGlyphSize;
