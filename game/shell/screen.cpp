/*
 * Maps each screen to its background picture among the six, and to its short name for reports.
 * None, and any value outside the enum, gives null and "none".
 */
#include "game/shell/screen.h"

const Picture* ScreenPicture(const ScreenPictures& pictures, Screen screen) {
  switch (screen) {
    // The pictures do not follow the enum's order: play is image2 and how-to-play is image6.
    case Screen::Title: return pictures.image1;
    case Screen::Play: return pictures.image2;
    case Screen::GameOver: return pictures.image3;
    case Screen::YouWin: return pictures.image4;
    case Screen::LevelComplete: return pictures.image5;
    case Screen::HowToPlay: return pictures.image6;
    case Screen::None: break;
  }
  return nullptr;
}

const char* ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Title: return "title";
    case Screen::HowToPlay: return "howto";
    case Screen::Play: return "play";
    case Screen::LevelComplete: return "complete";
    case Screen::YouWin: return "win";
    case Screen::GameOver: return "gameover";
    case Screen::None: break;
  }
  return "none";
}
