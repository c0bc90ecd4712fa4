#include "game/rules/step.h"

#include "game/rules/rules.h"
#include "game/world/countdown.h"
#include "game/world/field.h"
#include "game/world/numbers.h"

// The music starts, the display is saved and switched, and the title shows
// with the first level spawned behind it.
void Rules::StartUp(DisplaySize desktop) {
  world.soundHoldTicks = 0;
  world.hurtSoundCooldown = 0;
  world.playing = false;
  events_.startMusic = true;

  world.screenDelay = 0;
  world.squishCount = 0;
  world.level = 1;
  world.savedScreenWidth = Narrow16(desktop.width);
  world.savedScreenHeight = Narrow16(desktop.height);
  SetDisplayMode(kFieldWidth, kFieldHeight);
  ShowTitleScreen();
  SpawnLevel();
}

// Bottom to top the frame shows the organisms, the swallowed ones, the blob and
// the health bar; their rules run in that order, so each is drawn as its rule
// left it. The health bar judges defeat, which ends play after this frame.
bool Rules::Tick() {
  ReadControls();
  DriveBlob();
  const bool inPlay = world.playing;
  if (inPlay) {
    MoveOrganisms();
    UpdateBlobBody();
    DigestSwallowedOrganisms();
    UpdateHealthBar();
  }
  CountDown(world.soundHoldTicks);
  CountDown(world.hurtSoundCooldown);
  CountDown(world.hitCooldown);
  CountDown(world.screenDelay);
  return inPlay;
}

GameEvents StartGame(GameState& state, DisplaySize desktop, SeedSource& seeds) {
  GameEvents events;
  const Controls none;
  Rules rules(state, none, seeds, events);
  rules.StartUp(desktop);
  return events;
}

TickResult StepGame(GameState& state, const Controls& controls, SeedSource& seeds) {
  TickResult result{{state.screen, false}, {}};
  result.frame.playField = Rules(state, controls, seeds, result.events).Tick();
  return result;
}

GameEvents EndGame(const GameState& state) {
  GameEvents events;
  events.displayMode = DisplaySize{state.world.savedScreenWidth, state.world.savedScreenHeight};
  return events;
}
