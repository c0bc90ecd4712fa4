// The how-to-play screen's letter block lettered with the player's layout:
// which glyph of the sheet lands on which cap, as the recording canvas sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/render/draw_frame.h"
#include "game/render/key_caps.h"
#include "headless/headless_game.h"

namespace {

// The letters on the caps, row by row, read back from the copies: each copy's
// glyph as the sheet's letter, checked to sit on its cap, lit as the picture's
// cap is.
std::u32string LettersOnTheCaps(const RecordingCanvas& canvas, const Picture& glyphs) {
  std::u32string letters;
  for (const CanvasOp& op : canvas.ops) {
    if (op.kind != CanvasOp::Kind::CopyPicture) continue;
    const size_t k = letters.size();
    EXPECT_EQ(op.picture, &glyphs);
    EXPECT_LT(k, size_t{kLetterKeyCount});
    if (k >= kLetterKeyCount) break;
    // Caps are 27 pixels apart round (303, 462); a glyph's top left lies 11 pixels up and left of its cap's centre.
    EXPECT_EQ(op.x1, 303 + kKeyPlaces[k].dx * 27 - 11) << "cap " << k;
    EXPECT_EQ(op.y1, 462 + kKeyPlaces[k].dy * 27 - 11) << "cap " << k;
    EXPECT_EQ(op.part.y, k == 2 || k == 7 ? 22 : 0) << "cap " << k << ": E and C are lit";
    EXPECT_EQ(op.part.width, 22);
    EXPECT_EQ(op.part.height, 22);
    EXPECT_EQ(op.part.x % 22, 0);
    letters += kKeyGlyphLetters.at(op.part.x / 22);
  }
  return letters;
}

TEST(DrawKeyLetters, EachCapShowsWhatTheLayoutTypesThereOrTheUsLayoutWhole) {
  const struct {
    const char* layout;
    KeyLetters typed;  // as the platform reads them: what each key types
    std::u32string shown;
  } cases[] = {
      {"US", kUsKeyLetters, U"QWEADZXC"},
      {"French AZERTY", {U'a', U'z', U'e', U'q', U'd', U'w', U'x', U'c'}, U"AZEQDWXC"},
      {"German QWERTZ", {U'q', U'w', U'e', U'a', U'd', U'y', U'x', U'c'}, U"QWEADYXC"},
      {"Dvorak, signs as they are", {U'\'', U',', U'.', U'a', U'e', U';', U'q', U'j'}, U"',.AE;QJ"},
      {"BEPO, accented letters in capitals",
       {U'b', U'\u00E9', U'p', U'a', U'i', U'\u00E0', U'y', U'x'},
       U"B\u00C9PAI\u00C0YX"},
      {"Russian: no glyphs, so US",
       {U'\u0439', U'\u0446', U'\u0443', U'\u0444', U'\u0432', U'\u044F', U'\u0447', U'\u0441'},
       U"QWEADZXC"},
      {"one key unread: US, not half of each", {U'a', U'z', U'e', U'q', U'd', 0, U'x', U'c'}, U"QWEADZXC"},
      {"one glyph missing: US", {U'a', U'z', U'e', U'q', U'd', U'w', U'x', U'\u0107'}, U"QWEADZXC"},
  };
  const BlankPictures pictures;
  const Picture& glyphs = *pictures.screens().keyGlyphs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    RecordingCanvas canvas;
    DrawKeyLetters(c.typed, glyphs, canvas);
    EXPECT_TRUE(LettersOnTheCaps(canvas, glyphs) == c.shown);
  }
}

// The headless game draws the US letters; the shell's drawing options carry the player's.
TEST(DrawKeyLetters, OnlyTheHowToPlayScreenIsLetteredAfterItsPicture) {
  HeadlessGame game;
  game.Start();
  game.Tick(40);  // the title's delay before Select is taken
  EXPECT_EQ(game.canvas.background, ScreenPicture(game.pictures.screens(), Screen::Title));
  EXPECT_TRUE(game.canvas.ops.empty());

  game.controls.Hold(Control::Select);
  game.Tick();
  ASSERT_EQ(game.CurrentScreen(), Screen::HowToPlay);
  game.controls = {};
  game.Tick();  // a frame shows the screen its tick began on
  EXPECT_EQ(game.canvas.background, ScreenPicture(game.pictures.screens(), Screen::HowToPlay));
  const Picture& glyphs = *game.pictures.screens().keyGlyphs;
  EXPECT_TRUE(LettersOnTheCaps(game.canvas, glyphs) == U"QWEADZXC");

  game.drawing().keyLetters = {U'a', U'z', U'e', U'q', U'd', U'w', U'x', U'c'};
  game.Tick();
  EXPECT_TRUE(LettersOnTheCaps(game.canvas, glyphs) == U"AZEQDWXC");

  game.StartPlay();
  ASSERT_EQ(game.CurrentScreen(), Screen::Play);
  game.controls = {};
  game.Tick();
  EXPECT_EQ(game.canvas.background, ScreenPicture(game.pictures.screens(), Screen::Play));
  for (const CanvasOp& op : game.canvas.ops) EXPECT_NE(op.kind, CanvasOp::Kind::CopyPicture);
}

}  // namespace
