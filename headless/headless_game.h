#pragma once
// The whole game without a screen: Form1 wired to the null platform. The
// simulator, the benchmarks and the tests drive it; nothing touches the disk.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "game/shell/form1.h"
#include "headless/headless_canvas.h"
#include "headless/null_platform.h"

// The map in which pad button n (1 to 10, diagram order) is joystick button n.
inline constexpr const char* kStraightPadMap = "1,2,4,8,16,32,64,128,256,512\r\n";

struct HeadlessOptions {
  uint64_t firstSeed = 1;
  // The pad button map's text; none: there is no map.
  std::optional<std::string> padMapText = std::string(kStraightPadMap);
  // The name the game's messages give the map.
  std::string padMapSource = "buttons.txt";
  // Stand-ins for the recording canvas and the blank pictures (a null canvas to
  // run without keeping the calls, a raster canvas with the real pictures to
  // draw frames); both must outlive the game.
  Canvas* canvas = nullptr;
  const ScreenPictures* pictures = nullptr;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessOptions& options = {});
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Runs start-up (load, then activation): the title shows.
  void Start();
  // Runs `count` timer ticks with the controls as they are held now.
  void Tick(int count = 1);
  Screen CurrentScreen() const { return state.screen; }

  RecordingCanvas canvas;
  BlankPictures pictures;
  HeadlessWindow window;
  ScriptedPad pad;
  ScriptedKeyboard keyboard;
  SoundLog sounds;
  MusicLog music;
  ScriptedDisplay display;
  ScriptedDialogs dialogs;
  FixedSeeds seeds;
  PadButtonMapInMemory padMap;
  std::ostringstream errors;
  Form1 form;
  GameState& state;
  WorldState& world;
};
