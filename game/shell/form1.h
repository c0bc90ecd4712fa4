#pragma once
#include <ostream>
#include <string>

#include "game/shell/platform_interfaces.h"
#include "game/world/random_generator.h"
#include "game/world/world_state.h"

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
  std::ostream& errors;           // one-line reports for the player (stderr in the game)
  std::string programFolder;      // folder of the running program, no trailing slash
};

// The game: it owns the whole world state, and every game procedure is one of
// its operations. Each procedure lives in the file of its subsystem.
class Form1 {
 public:
  explicit Form1(const Platform& platform);

  WorldState world{};

  // --- Start-up and shut-down (shell/form1.cpp) ---
  void Load();      // start-up step 1
  void Activate();  // start-up steps 3 to 10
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

  // Screens are the canvas's picture, compared by identity.
  bool Shows(const Picture* picture) const { return canvas_.GetPicture() == picture; }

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
  std::ostream& errors_;
  std::string programFolder_;
  RandomGenerator random_;

  // Steps of DriveBlob (eating/crawl.cpp, eating/eat.cpp).
  void CrawlStep();
  void EatStep();
  void OpeningTick(int halfWidth, double stepDivisor, int threshold);

  // The main window's size in twips once start-up has placed it (15 twips a pixel).
  int windowWidthTwips_ = 0;
  int windowHeightTwips_ = 0;
};
