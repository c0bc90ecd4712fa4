// The title and the three screens that end a level or a game: a backdrop,
// a headline and the lines that say which control leads where.
#include <cmath>
#include <numbers>

#include "game/render/screen_pictures.h"
#include "tools/assets.h"
#include "tools/picture_kit.h"

namespace assets {

namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kPale{0.85, 0.90, 0.95};
constexpr Rgb kHint{1.0, 0.92, 0.55};

// A loose ring of organisms around the screen's edge, the same on every run.
void OrganismBorder(cairo_t* cr) {
  // Seven colours with green listed twice, taken by i % 7, so balls i and i + 7 share a colour.
  constexpr Rgb kColours[] = {kGreen, kRed, kBlue, kYellow, kLightBlue, kGreen, kBlack};
  constexpr int kCount = 28;
  for (int i = 0; i < kCount; ++i) {
    const double angle = 2 * std::numbers::pi * i / kCount;
    // The wobble is a fixed function of i, not a random draw, which keeps the ring the same on
    // every run; it scales both radii by between 0.94 and 1.06.
    const double wobble = 1 + 0.06 * std::sin(i * 2.7);
    // The 378 x 282 radii about the screen's middle put the centres near the edges of the 800 x
    // 600 screen, so the ring hugs the border.
    const double x = 400 + 378 * wobble * std::cos(angle);
    const double y = 300 + 282 * wobble * std::sin(angle);
    // Diameters are 26 + 12k/4 with k = 7i % 5, so one of 26, 29, 32, 35 or 38; for i = 3, k = 21
    // % 5 = 1 and the diameter is 29.
    Ball(cr, x, y, 26 + 12 * ((i * 7) % 5) / 4.0, kColours[i % 7]);
  }
}

}  // namespace

// Backdrop, then ring, then text: the later layers paint over the earlier, so the words and their
// shadows sit on top of any ball they cross.
void MakeTitle(const std::string& folder) {
  Painting p = NewPainting();
  FillBackdrop(p.cr, {0.05, 0.16, 0.22}, {0.02, 0.05, 0.10});
  OrganismBorder(p.cr);
  CentredText(p.cr, 210, "Gelmora", 108, Weight::Bold, {0.55, 0.95, 0.55});
  CentredText(p.cr, 255, "a blob, a field, and a great deal to eat", 20, Weight::Regular, kPale);
  CentredText(p.cr, 322, "Press Start to play", 30, Weight::Bold, kHint);
  CentredText(p.cr, 352, "(Enter, or Start on the pad)", 18, Weight::Regular, kPale);
  CentredText(p.cr, 398, "Press Select for instructions", 24, Weight::Bold, kWhite);
  CentredText(p.cr, 426, "(Shift, or Select on the pad)   -   Escape quits", 18, Weight::Regular, kPale);
  CentredText(p.cr, 468, "Made by the Gelmora project team.", 14, Weight::Regular, kPale);
  CentredText(p.cr, 487, "Pictures, sounds and music made by the game's own code.", 14, Weight::Regular, kPale);
  // The file name comes from the game's ScreenPictureFile, so this tool and the game agree on
  // which picture belongs to which screen.
  Save(p, folder + "/" + ScreenPictureFile(Screen::Title));
}

void MakeGameOver(const std::string& folder) {
  Painting p = NewPainting();
  FillBackdrop(p.cr, {0.25, 0.03, 0.05}, {0.06, 0.01, 0.02});
  // One large dark ball centred at x 400, above the headline's baseline at 300.
  Ball(p.cr, 400, 150, 90, kBlack);
  CentredText(p.cr, 300, "GAME OVER", 90, Weight::Bold, {1.0, 0.45, 0.40});
  CentredText(p.cr, 390, "Press Start (Enter) to try again", 28, Weight::Bold, kHint);
  CentredText(p.cr, 440, "Press Select (Shift) to return to the main menu", 24, Weight::Regular, kWhite);
  Save(p, folder + "/" + ScreenPictureFile(Screen::GameOver));
}

void MakeYouWin(const std::string& folder) {
  Painting p = NewPainting();
  FillBackdrop(p.cr, {0.30, 0.22, 0.02}, {0.08, 0.10, 0.02});
  OrganismBorder(p.cr);
  CentredText(p.cr, 220, "YOU WIN!", 100, Weight::Bold, {1.0, 0.88, 0.30});
  CentredText(p.cr, 290, "All eight levels eaten clean.", 28, Weight::Bold, kWhite);
  CentredText(p.cr, 328, "Magnificent - no blob has ever been so well fed!", 22, Weight::Regular, kPale);
  CentredText(p.cr, 420, "Press Start (Enter) to continue", 28, Weight::Bold, kHint);
  Save(p, folder + "/" + ScreenPictureFile(Screen::YouWin));
}

void MakeLevelComplete(const std::string& folder) {
  Painting p = NewPainting();
  FillBackdrop(p.cr, {0.03, 0.25, 0.10}, {0.01, 0.08, 0.04});
  // Five green balls at x 240, 320, 400, 480 and 560, symmetric about the screen's middle.
  for (int i = 0; i < 5; ++i) Ball(p.cr, 240 + 80 * i, 150, 40, kGreen);
  CentredText(p.cr, 300, "LEVEL COMPLETE", 72, Weight::Bold, {0.60, 1.0, 0.60});
  CentredText(p.cr, 350, "Every green organism eaten.", 24, Weight::Regular, kPale);
  CentredText(p.cr, 430, "Press Start (Enter) to continue", 28, Weight::Bold, kHint);
  Save(p, folder + "/" + ScreenPictureFile(Screen::LevelComplete));
}

}  // namespace assets
