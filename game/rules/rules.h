#pragma once
#include "game/input/controls.h"
#include "game/rules/game_events.h"
#include "game/rules/game_state.h"
#include "game/world/level_table.h"
#include "game/world/random_generator.h"

// The game's rules at work on one game state: every procedure of the game is
// one of its operations, living in the file of its subsystem. It reads the
// tick's controls and the seed source, and notes in `events` what the machine
// must do; it never draws and never touches a device.
class Rules {
 public:
  Rules(GameState& state, const Controls& controls, SeedSource& seeds, GameEvents& events)
      : state(state), world(state.world), controls_(controls), seeds_(seeds), events_(events) {}

  GameState& state;
  WorldState& world;

  // --- Start-up and a tick (rules/step.cpp) ---
  void StartUp(DisplaySize desktop);
  bool Tick();  // true when a level was in play: the play field moved

  // --- Screens (rules/screens.cpp) ---
  void ShowTitleScreen();
  void ShowGameOverScreen();
  void StartNextLevel();
  void ShowWinScreen();
  // Carried out by ReadControls; StartActions returns false when ReadControls
  // must end for this tick (leaving the you-win screen).
  bool StartActions();
  void SelectActions();

  // --- Input (input/read_controls.cpp) ---
  void ReadControls();

  // --- World (world/) ---
  void SpawnLevel();
  void SpawnOrganisms(const LevelRow& level);
  void SetUpLevel();
  void MoveOrganisms();
  void UpdateBlobBody();
  void WobbleBlob();
  void UpdateHealthBar();

  // --- Eating (eating/) ---
  void DriveBlob();
  void AdvanceEat();
  void SwallowOrganisms();
  void DigestSwallowedOrganisms();

  bool Shows(Screen screen) const { return state.screen == screen; }

 private:
  void PlaySoundEffect(SoundEffect effect) { events_.Play(effect); }
  void SetDisplayMode(int16_t width, int16_t height) { events_.displayMode = DisplaySize{width, height}; }

  // Steps of DriveBlob (eating/crawl.cpp, eating/eat.cpp).
  void CrawlStep();
  void EatStep();
  void OpeningTick(int halfWidth, double stepDivisor, int threshold);

  const Controls& controls_;
  SeedSource& seeds_;
  GameEvents& events_;
};
