/*
 * Builds a page game from a BrowserRun and the handed-over pictures; the platform parts are
 * members made before game, which is constructed on references to them.
 */
#include "web/browser_game.h"

ScreenPictures ScreenPicturesOf(const PagePictures& pictures) {
  // A picture with no pixels becomes null.
  const auto given = [](const Picture& picture) { return picture.pixels.empty() ? nullptr : &picture; };
  ScreenPictures screens;
  for (int screen = 0; screen < kScreenCount; ++screen) screens.byScreen[screen] = given(pictures[screen]);
  screens.keyGlyphs = given(pictures[kKeyGlyphsPicture]);
  return screens;
}

BrowserGame::BrowserGame(const BrowserRun& run, const PagePictures& pictures)
    : pictures_(ScreenPicturesOf(pictures)),
      window_(canvas_, run.draw),
      display_(run.desktop),
      seeds_(run.firstSeed),
      padMap_(run.padMapText, "the pad button map"),
      game(Platform{run.draw ? &canvas_ : nullptr, pictures_, window_, sounds_, music_, display_, dialogs_, seeds_,
                    padMap_, reports_}) {}

std::string BrowserGame::TakeReports() {
  std::string reports = reports_.str();
  // Clearing the buffer makes each call return only reports added since.
  reports_.str("");
  return reports;
}
