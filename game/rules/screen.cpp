/*
 * Gives each Screen its short name for reports; None, and any value outside the enum, gives
 * "none".
 */
#include "game/rules/screen.h"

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
