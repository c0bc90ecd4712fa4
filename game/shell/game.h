#pragma once
#include <ostream>

#include "game/input/controls.h"
#include "game/render/draw_frame.h"
#include "game/render/screen_pictures.h"
#include "game/rules/game_state.h"
#include "game/rules/step.h"
#include "game/shell/platform_interfaces.h"

// What the game is wired to: the machine's side.
struct Platform {
  Canvas* canvas;  // null: nothing is drawn (a headless run that shows nothing)
  const ScreenPictures& pictures;
  MainWindow& window;
  SoundEffects& sounds;
  MusicPlayer& music;
  Display& display;
  Dialogs& dialogs;
  SeedSource& seeds;
  PadButtonMapSource& padMap;
  std::ostream& errors;  // one-line reports for the player (stderr in the game)
  // The hats and axes of the pad plugged in at start-up; all the game reads
  // when none is (the map's items are then checked when played).
  PadShape pad = kFullPadShape;
};

// The game on a machine: it owns the game state, steps it once a tick with the
// tick's controls, draws the frame, carries out what the step asked for and
// presents the frame.
class Game {
 public:
  explicit Game(const Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state{};
  // How the frames are drawn, as the player chose (the organisms' marks); the
  // game plays the same whatever it says.
  DrawOptions drawing{};

  // Start-up: the window placed, the music started, the display switched, the
  // title shown, the pad button map read.
  void Start();
  // One tick: step, draw, carry out, present.
  void Tick(const Controls& controls);
  // Whether a level is on the play field: the only screen the game pauses on.
  bool OnPlayField() const { return state.screen == Screen::Play; }
  // The game paused: no tick runs, and the last frame is presented once more
  // with the paused sign over it. The first tick after draws the frame afresh.
  void ShowPaused();
  // Shut-down: gives the display back.
  void End();

 private:
  void CarryOut(const GameEvents& events);
  void SetDisplayMode(DisplaySize size);
  void LoadPadButtonMap();

  Canvas* canvas_;
  const ScreenPictures& pictures_;
  MainWindow& window_;
  SoundEffects& sounds_;
  MusicPlayer& music_;
  Display& display_;
  Dialogs& dialogs_;
  SeedSource& seeds_;
  PadButtonMapSource& padMap_;
  std::ostream& errors_;
  PadShape padShape_;
};
