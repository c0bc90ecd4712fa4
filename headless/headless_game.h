#pragma once
// The whole game without a screen: the game's shell wired to the headless
// platform. The simulator, the benchmarks and the tests drive it; nothing
// touches the disk.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "game/rules/rules.h"
#include "game/shell/game.h"
#include "headless/headless_canvas.h"
#include "headless/null_platform.h"

// The map in which pad button n (1 to 10, diagram order) is joystick button n.
inline constexpr const char* kStraightPadMap = "1,2,4,8,16,32,64,128,256,512\r\n";

struct HeadlessOptions {
  uint64_t firstSeed = 1;
  // The game's seeds from here instead of counting up from firstSeed (a replay
  // being recorded or played); it must outlive the game.
  SeedSource* seedSource = nullptr;
  // The pad button map's text; none: there is no map.
  std::optional<std::string> padMapText = std::string(kStraightPadMap);
  // The name the game's messages give the map.
  std::string padMapSource = "buttons.txt";
  // Where frames are drawn: the recording canvas by default, or a canvas of the
  // caller's (a raster canvas with the real pictures, to write frames); both
  // must outlive the game. Without drawing, no frame is drawn at all.
  bool draw = true;
  Canvas* canvas = nullptr;
  const ScreenPictures* pictures = nullptr;
  DrawOptions drawing{};  // the organisms' marks
};

class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessOptions& options = {});
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Runs start-up: the title shows.
  void Start();
  // Runs `count` ticks with `controls` as they are held now.
  void Tick(int count = 1);
  // Start held for one tick on the title: the first level begins.
  void StartPlay();
  // Runs the shut-down.
  void End() { game_.End(); }
  Screen CurrentScreen() const { return state.screen; }
  // How the frames are drawn from here on.
  DrawOptions& drawing() { return game_.drawing; }

  // The game's rules on this game's state, with `controls` held, for a test of
  // one procedure; what they ask of the machine is noted in `events`.
  Rules rules() { return Rules(state, controls, seeds, events); }

  Controls controls;  // held in every tick until changed
  RecordingCanvas canvas;
  BlankPictures pictures;
  HeadlessWindow window;
  SoundLog sounds;
  MusicLog music;
  ScriptedDisplay display;
  ScriptedDialogs dialogs;
  FixedSeeds seeds;
  PadButtonMapInMemory padMap;
  std::ostringstream errors;
  GameEvents events;  // of procedures run through rules()

 private:
  Game game_;  // made before `state` and `world`, which refer into it

 public:
  GameState& state;
  WorldState& world;
};
