#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/pad_button_map.h"
#include "common/pad_poll.h"

// The small interfaces through which the game sees the machine. The game core
// never includes SDL, SDL_mixer or cairo: platform/ implements these on them,
// tests and the simulator implement them as fakes.

struct Color {
  uint8_t r, g, b;
  friend bool operator==(const Color&, const Color&) = default;
};

// A full-screen picture: 32-bit pixels 0x00RRGGBB, row by row.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// The six screen pictures, held for the whole run.
struct ScreenPictures {
  const Picture* image1;  // title
  const Picture* image2;  // play field
  const Picture* image3;  // game over
  const Picture* image4;  // you win
  const Picture* image5;  // level complete
  const Picture* image6;  // how to play
};

// The off-screen canvas every frame is drawn on before it is presented.
// Coordinates are play-field pixels, origin top-left, y down. Every operation
// paints opaquely and is clipped to the canvas.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // At the start of every tick: erases all drawing and repaints the shown
  // screen's picture (none, or one of another size: a plain background).
  virtual void Clear(const Picture* background) = 0;
  // Drawing procedures set both pen properties before every plot or line.
  virtual void SetPenColor(Color color) = 0;
  virtual void SetPenWidth(int16_t width) = 0;
  // A filled disc of diameter pen width centred on (x, y); width 1: one pixel.
  virtual void Plot(float x, float y) = 0;
  // A line pen width wide with round ends.
  virtual void Line(float x1, float y1, float x2, float y2) = 0;
};

// The main window as the game drives it.
class MainWindow {
 public:
  virtual ~MainWindow() = default;
  // At start-up, before the display mode is set: place and size the window, in pixels.
  virtual void MoveAndSize(int left, int top, int width, int height) = 0;
  // At the end of every tick: copy the whole canvas to the window's top-left corner.
  virtual void PresentCanvas() = 0;
  // Escape: close the window, which runs the shut-down.
  virtual void Close() = 0;
};

// The keys the game reads. The letters name keys by their place on the
// keyboard, as a US keyboard labels them: Q W E / A D / Z X C is the same block
// of keys on any layout.
enum class Key {
  Enter,
  Shift,
  Escape,
  Numpad1,
  Numpad2,
  Numpad3,
  Numpad4,
  Numpad6,
  Numpad7,
  Numpad8,
  Numpad9,
  Q,
  W,
  E,
  A,
  D,
  Z,
  X,
  C,
  Up,
  Down,
  Left,
  Right
};
inline constexpr int kKeyCount = static_cast<int>(Key::Right) + 1;

// The keyboard, sampled by ReadControls once per tick.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Held now, or pressed since the previous tick. Shift is either Shift key;
  // the number-pad keys count only while Num Lock is on.
  virtual bool IsDown(Key key) const = 0;
};

// Short wave effects from the sound folder, by file name ("pop1.wav").
class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  // PlaySoundEffect: plays at once and cuts off the effect still playing.
  // A missing or unplayable file plays nothing.
  virtual void Play(const char* name) = 0;
};

// The background music, started once at load and never touched again.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // Plays the sound folder's file `name` ("music.mp3") `times` times in a row at
  // full volume; a missing file means no music.
  virtual void Play(const std::string& name, int times) = 0;
};

struct DisplaySize {
  int width;
  int height;
};

enum class ModeChange { Applied, NeedsRestart, Refused };

// The display mode switch, used at start-up and shut-down.
class Display {
 public:
  virtual ~Display() = default;
  // At start-up, before the game changes it: the display's size, to give back at the end.
  virtual DisplaySize CurrentSize() = 0;
  // SetDisplayMode: applies width x height and says how it went.
  virtual ModeChange SetMode(int width, int height) = 0;
  // SetDisplayMode, restart case answered Yes: asks the system to restart.
  virtual void RequestRestart() = 0;
};

enum class DialogButtons { Ok, YesNo };
enum class DialogAnswer { Ok, Yes, No };

// Modal message boxes.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual DialogAnswer Show(const std::string& title, const std::string& text, DialogButtons buttons) = 0;
};

// Where the pad button map comes from: the player's file on disk in the game,
// text in memory in the headless game. The game never opens the file itself.
class PadButtonMapSource {
 public:
  virtual ~PadButtonMapSource() = default;
  // At start-up: the map file's text, or why there is none.
  virtual PadButtonMapText Read() = 0;
};
