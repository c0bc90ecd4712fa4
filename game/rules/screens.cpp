/*
 * Moves the game between its screens. Showing a screen sets state.screen and whether a level is
 * playing, and starting play sets up and spawns a level. StartActions and SelectActions run from
 * ReadControls. screenDelay is set here and counted down each tick, and it keeps the title from
 * being left at once after another screen returns to it.
 */
#include "game/rules/rules.h"

namespace {
// 20 ticks of 25 ms, half a second.
constexpr int16_t kScreenDelayTicks = 20;
}

void Rules::ShowTitleScreen() {
  state.screen = Screen::Title;
  world.level = 1;
}

void Rules::ShowGameOverScreen() {
  world.playing = false;
  state.screen = Screen::GameOver;
  PlaySoundEffect(SoundEffect::Lose);
}

void Rules::StartNextLevel() {
  world.level = static_cast<int16_t>(world.level + 1);
  SetUpLevel();
  state.screen = Screen::Play;
  SpawnLevel();
  world.playing = true;
}

void Rules::ShowWinScreen() {
  state.screen = Screen::YouWin;
  world.playing = false;
}

bool Rules::StartActions() {
  // Each test looks at the screen as the actions before it left it.
  if (world.screenDelay < 1) {
    // This leaves LevelComplete for Play, so none of the tests below then match.
    if (Shows(Screen::LevelComplete)) StartNextLevel();
    if (Shows(Screen::YouWin)) {
      state.screen = Screen::Title;
      world.screenDelay = kScreenDelayTicks;
      world.level = 1;
      // False ends ReadControls for this tick, so the title just shown is not left by the test
      // below.
      return false;
    }
    if (Shows(Screen::HowToPlay) || Shows(Screen::Title)) {
      // From the how-to-play screen the level is kept as it is.
      if (Shows(Screen::Title)) world.level = 1;
      state.screen = Screen::Play;
      SetUpLevel();
      SpawnLevel();
      world.playing = true;
    }
  }
  // Retrying after a game over is never delayed.
  if (Shows(Screen::GameOver)) {
    // The level number is left as it was, so the lost level is played again.
    state.screen = Screen::Play;
    SetUpLevel();
    SpawnLevel();
    world.playing = true;
  }
  return true;
}

void Rules::SelectActions() {
  // Setting the delay here also stops the test below from going on to how-to-play in this same
  // call.
  if (Shows(Screen::GameOver)) {
    state.screen = Screen::Title;
    world.playing = false;
    world.screenDelay = kScreenDelayTicks;
  }
  if (Shows(Screen::Title) && world.screenDelay < 1) state.screen = Screen::HowToPlay;
}
