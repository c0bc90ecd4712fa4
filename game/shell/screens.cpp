/*
 * Form1's screen changes. Each show sets state.screen and the playing flag, and starting play sets
 * up and spawns a level. StartActions and SelectActions answer the start and select controls.
 * screenDelay, set to 20 ticks and counted down each tick, holds the title for a moment after the
 * game returns to it.
 */
#include "game/shell/form1.h"

namespace {
// At 25 ms a tick, this is half a second.
constexpr int16_t kScreenDelayTicks = 20;
}

void Form1::ShowTitleScreen() {
  state.screen = Screen::Title;
  world.level = 1;
}

void Form1::ShowGameOverScreen() {
  world.playing = kFalse;
  state.screen = Screen::GameOver;
  PlaySoundEffect("lose.wav", kTrue);
}

void Form1::StartNextLevel() {
  world.level = static_cast<int16_t>(world.level + 1);
  SetUpLevel();
  state.screen = Screen::Play;
  SpawnLevel();
  world.playing = kTrue;
}

void Form1::ShowWinScreen() {
  state.screen = Screen::YouWin;
  world.playing = kFalse;
}

bool Form1::StartActions() {
  // Each test looks at the screen as the actions before it left it.
  if (world.screenDelay < 1) {
    // The next level leaves the screen on Play, which none of the later tests match.
    if (Shows(Screen::LevelComplete)) StartNextLevel();
    if (Shows(Screen::YouWin)) {
      state.screen = Screen::Title;
      world.screenDelay = kScreenDelayTicks;
      world.level = 1;
      // Returning false stops ReadControls now, so the new title is not left by the next test.
      return false;
    }
    if (Shows(Screen::HowToPlay) || Shows(Screen::Title)) {
      // From how-to-play the level number stays as it is.
      if (Shows(Screen::Title)) world.level = 1;
      state.screen = Screen::Play;
      SetUpLevel();
      SpawnLevel();
      world.playing = kTrue;
    }
  }
  // Retrying after a game over is never delayed.
  if (Shows(Screen::GameOver)) {
    // The level number is untouched, so the same level is retried.
    state.screen = Screen::Play;
    SetUpLevel();
    SpawnLevel();
    world.playing = kTrue;
  }
  return true;
}

void Form1::SelectActions() {
  // The delay set here also keeps the test below from jumping on to how-to-play in this same call.
  if (Shows(Screen::GameOver)) {
    state.screen = Screen::Title;
    world.playing = kFalse;
    world.screenDelay = kScreenDelayTicks;
  }
  if (Shows(Screen::Title) && world.screenDelay < 1) state.screen = Screen::HowToPlay;
}
