#include "game/shell/form1.h"

namespace {
constexpr int16_t kScreenDelayTicks = 20;
}

void Form1::ShowTitleScreen() {
  canvas_.SetPicture(pictures_.image1);
  world.level = 1;
}

void Form1::ShowGameOverScreen() {
  world.playing = kFalse;
  canvas_.SetPicture(pictures_.image3);
  PlaySoundEffect("lose.wav", kTrue);
}

void Form1::StartNextLevel() {
  world.level = static_cast<int16_t>(world.level + 1);
  SetUpLevel();
  canvas_.SetPicture(pictures_.image2);
  SpawnLevel();
  world.playing = kTrue;
}

void Form1::ShowWinScreen() {
  canvas_.SetPicture(pictures_.image4);
  world.playing = kFalse;
}

bool Form1::StartActions() {
  // Each test looks at the screen as the actions before it left it.
  if (world.screenDelay < 1) {
    if (Shows(pictures_.image5)) StartNextLevel();
    if (Shows(pictures_.image4)) {
      canvas_.SetPicture(pictures_.image1);
      world.screenDelay = kScreenDelayTicks;
      world.level = 1;
      return false;
    }
    if (Shows(pictures_.image6) || Shows(pictures_.image1)) {
      if (Shows(pictures_.image1)) world.level = 1;
      canvas_.SetPicture(pictures_.image2);
      SetUpLevel();
      SpawnLevel();
      world.playing = kTrue;
    }
  }
  // Retrying after a game over is never delayed.
  if (Shows(pictures_.image3)) {
    canvas_.SetPicture(pictures_.image2);
    SetUpLevel();
    SpawnLevel();
    world.playing = kTrue;
  }
  return true;
}

void Form1::SelectActions() {
  if (Shows(pictures_.image3)) {
    canvas_.SetPicture(pictures_.image1);
    world.playing = kFalse;
    world.screenDelay = kScreenDelayTicks;
  }
  if (Shows(pictures_.image1) && world.screenDelay < 1) canvas_.SetPicture(pictures_.image6);
}
