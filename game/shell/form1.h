#pragma once
#include <ostream>

#include "game/shell/game_state.h"
#include "game/shell/platform_interfaces.h"
#include "game/world/random_generator.h"

// What Form1 is wired to: the machine's side of the game.
struct Platform {
  Canvas& canvas;                 // Form2, the off-screen canvas
  const ScreenPictures& pictures; // Form2's six picture controls
  MainWindow& window;
  PadPoll& pad;
  Keyboard& keyboard;
  SoundEffects& sounds;
  MusicPlayer& music;
  Display& display;
  Dialogs& dialogs;
  SeedSource& seeds;
  PadButtonMapSource& padMap;
  std::ostream& errors;           // one-line reports for the player (stderr in the game)
};

// The game: it owns the whole game state, and every game procedure is one of
// its operations. Each procedure lives in the file of its subsystem.
class Form1 {
 public:
  explicit Form1(const Platform& platform);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  GameState state{};
  WorldState& world = state.world;

  // --- Start-up and shut-down (shell/form1.cpp) ---
  void Load();      // before the window shows: the music starts
  void Activate();  // the window placed, the display switched, the title shown
  void Unload();    // shut-down: gives the display back

  // --- The frame (shell/tick.cpp) ---
  void TimerTick();
  void UpdateFrame();
  void PresentCanvas();

  // --- Screens (shell/screens.cpp) ---
  void ShowTitleScreen();
  void ShowGameOverScreen();
  void StartNextLevel();
  void ShowWinScreen();
  // Carried out by ReadControls; StartActions returns false when ReadControls
  // must end for this tick (leaving the you-win screen).
  bool StartActions();
  void SelectActions();

  // --- Display mode (shell/display_mode.cpp) ---
  void SetDisplayMode(int16_t width, int16_t height);

  // --- Sound (shell/sound.cpp) ---
  void PlaySoundEffect(const char* name, int16_t interrupt);
  void StartMusic();

  // --- Input (input/) ---
  void LoadPadButtonMap();
  void ReadControls();

  // --- World (world/) ---
  void SpawnLevel();
  void SpawnOrganisms(int16_t smallBaseSize, int16_t blackBaseSize, int16_t smallCount, int16_t blackCount,
                      int16_t redCount, int16_t blueCount, int16_t yellowCount, int16_t lightBlueCount);
  void SetUpLevel();
  void MoveOrganisms();
  void UpdateBlobBody();
  void WobbleBlob();

  // --- Eating (eating/) ---
  void DriveBlob();
  void AdvanceEat();
  void SwallowOrganisms();

  // --- Drawing (render/) ---
  void DrawOrganisms();
  void DrawBlob();
  void DrawHealthBar();
  void DigestSwallowedOrganisms();

  bool Shows(Screen screen) const { return state.screen == screen; }

 private:
  Canvas& canvas_;
  const ScreenPictures& pictures_;
  MainWindow& window_;
  PadPoll& pad_;
  Keyboard& keyboard_;
  SoundEffects& sounds_;
  MusicPlayer& music_;
  Display& display_;
  Dialogs& dialogs_;
  SeedSource& seeds_;
  PadButtonMapSource& padMap_;
  std::ostream& errors_;

  // Steps of DriveBlob (eating/crawl.cpp, eating/eat.cpp).
  void CrawlStep();
  void EatStep();
  void OpeningTick(int halfWidth, double stepDivisor, int threshold);
};
