#pragma once
// The whole game on fakes: Form1 wired to recording and scripted stand-ins,
// in a program folder of its own. Unit tests and gelmora-sim both drive it.
#include <optional>
#include <sstream>
#include <string>

#include "game/shell/form1.h"
#include "tests/support/fakes.h"

enum class Screen { Title, HowToPlay, Play, LevelComplete, YouWin, GameOver, None };

// The name gelmora-sim prints for a screen.
const char* ScreenName(Screen screen);

struct HarnessOptions {
  uint64_t firstSeed = 1;
  // Text of the pad button map file to lay in the program folder; none: no file.
  std::optional<std::string> padMapText = std::string("1,2,4,8,16,32,64,128,256,512\r\n");
  // Stand-ins for the recording canvas and the empty pictures (gelmora-sim draws
  // real frames this way); both must outlive the harness.
  Canvas* canvas = nullptr;
  const ScreenPictures* pictures = nullptr;
};

class GameHarness {
 public:
  explicit GameHarness(const HarnessOptions& options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Runs start-up (load, then activation): the title shows.
  void Start();
  // Runs `count` timer ticks with the controls as they are held now.
  void Tick(int count = 1);
  Screen CurrentScreen() const;

  RecordingCanvas canvas;
  TestPictures pictures;
  FakeWindow window;
  ScriptedPad pad;
  ScriptedKeyboard keyboard;
  SoundLog sounds;
  FakeMusic music;
  ScriptedDisplay display;
  ScriptedDialogs dialogs;
  FixedSeeds seeds;
  std::ostringstream errors;
  const std::string programFolder;
  Form1 form;
  WorldState& world;

 private:
  Canvas& CanvasInUse(const HarnessOptions& options);
  const ScreenPictures& PicturesInUse(const HarnessOptions& options) const;

  const Canvas& shownCanvas_;
  const ScreenPictures& shownPictures_;
};
