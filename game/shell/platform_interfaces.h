#pragma once
#include <string>

#include "common/pad_button_map.h"
#include "game/render/canvas.h"
#include "game/rules/game_events.h"
#include "game/rules/sound_effect.h"

// The small interfaces through which the game's shell carries out what the
// game asks of the machine. The game core never includes SDL, SDL_mixer or
// cairo: platform/ implements these on them, the headless game in memory.
// (The canvas is in game/render/canvas.h; the controls come in as a record,
// game/input/controls.h.)

// The main window as the game drives it.
class MainWindow {
 public:
  virtual ~MainWindow() = default;
  // At start-up, before the display mode is set: place and size the window, in pixels.
  virtual void MoveAndSize(int left, int top, int width, int height) = 0;
  // At the end of every tick: copy the whole canvas to the window's top-left corner.
  virtual void PresentCanvas() = 0;
  // The display refused the field's size: from now on the window covers the
  // screen as it is and shows the canvas scaled up to it.
  virtual void ScaleToScreen() = 0;
  // The player quit: close the window, which ends the main loop and runs the shut-down.
  virtual void Close() = 0;
};

// The game's sound effects, from the sound folder.
class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  // Plays at once and cuts off the effect still playing. A missing or
  // unplayable file plays nothing.
  virtual void Play(SoundEffect effect) = 0;
};

// The background music, started once at load and never touched again.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // Plays the sound folder's music file `times` times in a row at full volume;
  // a missing file means no music.
  virtual void Play(int times) = 0;
};

enum class ModeChange { Applied, Refused };

// The display mode switch, used at start-up and shut-down.
class Display {
 public:
  virtual ~Display() = default;
  // At start-up, before the game changes it: the display's size, to give back at the end.
  virtual DisplaySize CurrentSize() = 0;
  // Applies width x height and says whether it took.
  virtual ModeChange SetMode(int width, int height) = 0;
};

// Modal message boxes with an OK button.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

// Where the pad button map comes from: the player's file on disk in the game,
// text in memory in the headless game. The game never opens the file itself.
class PadButtonMapSource {
 public:
  virtual ~PadButtonMapSource() = default;
  // At start-up: the map file's text, or why there is none.
  virtual PadButtonMapText Read() = 0;
};
