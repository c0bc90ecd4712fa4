#pragma once
#include "game/input/controls.h"
#include "game/rules/game_events.h"
#include "game/rules/game_state.h"
#include "game/world/random_generator.h"

// What a tick's frame shows: the picture of the screen the tick began on and,
// when a level was in play, the play field drawn over it.
struct FrameContent {
  Screen picture;
  bool playField;
};

struct TickResult {
  FrameContent frame;
  GameEvents events;
};

// The game from start-up to the title screen, `desktop` being the display's
// size before the game changes it: the music starts, the display is switched
// to the field's size, the first level is spawned behind the title.
GameEvents StartGame(GameState& state, DisplaySize desktop, SeedSource& seeds);

// One 25 ms tick: the controls read, the blob driven, the world moved while a
// level is in play, the countdowns counted.
TickResult StepGame(GameState& state, const Controls& controls, SeedSource& seeds);

// Shut-down: the display goes back to the size saved at start-up.
GameEvents EndGame(const GameState& state);
