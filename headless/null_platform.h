#pragma once
// The machine's side of the game in memory: logs of what the game played and
// asked, fixed seeds and a pad button map handed over as text.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/platform_interfaces.h"
#include "game/world/random_generator.h"

class HeadlessWindow : public MainWindow {
 public:
  int left = -1, top = -1, width = 0, height = 0;
  int presentCount = 0;
  bool scaledToScreen = false;
  bool closed = false;
  void MoveAndSize(int l, int t, int w, int h) override;
  void PresentCanvas() override { ++presentCount; }
  void ScaleToScreen() override { scaledToScreen = true; }
  void Close() override { closed = true; }
};

// The effects played, in order, until the owner clears it. Clearing keeps the
// room, so a log cleared every tick allocates nothing once warm.
class SoundLog : public SoundEffects {
 public:
  SoundLog() { played.reserve(kMostSoundsInATick); }
  std::vector<SoundEffect> played;
  void Play(SoundEffect effect) override { played.push_back(effect); }
};

class MusicLog : public MusicPlayer {
 public:
  int times = 0;  // how often the music was asked to play; 0 while it was not
  void Play(int t) override { times = t; }
};

class ScriptedDisplay : public Display {
 public:
  DisplaySize size{1024, 768};
  std::deque<ModeChange> outcomes;    // next SetMode results; Applied when empty
  std::vector<DisplaySize> requests;  // every SetMode call
  DisplaySize CurrentSize() override { return size; }
  ModeChange SetMode(int width, int height) override;
};

struct ShownDialog {
  std::string title;
  std::string text;
};

class ScriptedDialogs : public Dialogs {
 public:
  std::vector<ShownDialog> shown;
  void Show(const std::string& title, const std::string& text) override;
};

// Yields first, first + 1, first + 2, ... to successive re-seeds.
class FixedSeeds : public SeedSource {
 public:
  explicit FixedSeeds(uint64_t first = 1) : next_(first) {}
  uint64_t NextSeed() override { return next_++; }

 private:
  uint64_t next_;
};

// A pad button map handed over as text; none: the game finds no map.
class PadButtonMapInMemory : public PadButtonMapSource {
 public:
  PadButtonMapInMemory(std::optional<std::string> text, std::string source)
      : text_(std::move(text)), source_(std::move(source)) {}
  PadButtonMapText Read() override;

 private:
  std::optional<std::string> text_;
  std::string source_;
};
