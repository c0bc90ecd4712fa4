#pragma once
// The machine's side of the game in memory: scripted controls, logs of what the
// game played and asked, fixed seeds and a pad button map handed over as text.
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
  bool closed = false;
  void MoveAndSize(int l, int t, int w, int h) override;
  void PresentCanvas() override { ++presentCount; }
  void Close() override { closed = true; }
};

class ScriptedPad : public PadPoll {
 public:
  uint32_t buttons = 0;  // the buttons word the next polls read
  bool plugged = true;   // an unplugged pad reads 0
  uint32_t PollButtons() override { return plugged ? buttons : 0; }
  bool PluggedIn() const override { return plugged; }
};

class ScriptedKeyboard : public Keyboard {
 public:
  void Hold(Key key) { down_[static_cast<int>(key)] = true; }
  void Release(Key key) { down_[static_cast<int>(key)] = false; }
  void ReleaseAll() { down_.fill(false); }
  bool IsDown(Key key) const override { return down_[static_cast<int>(key)]; }

 private:
  std::array<bool, kKeyCount> down_{};
};

// The effects played, in order, until the owner clears it. Clearing keeps the
// room, so a log cleared every tick allocates nothing once warm.
class SoundLog : public SoundEffects {
 public:
  SoundLog() { played.reserve(kRoom); }
  std::vector<std::string> played;  // file names
  void Play(const char* name) override { played.emplace_back(name); }

 private:
  static constexpr int kRoom = 64;  // far more than a tick, or a bot's rehearsal, plays
};

class MusicLog : public MusicPlayer {
 public:
  std::string name;  // the file asked for, empty while none
  int times = 0;
  void Play(const std::string& n, int t) override {
    name = n;
    times = t;
  }
};

class ScriptedDisplay : public Display {
 public:
  DisplaySize size{1024, 768};
  std::deque<ModeChange> outcomes;    // next SetMode results; Applied when empty
  std::vector<DisplaySize> requests;  // every SetMode call
  int restartRequests = 0;
  DisplaySize CurrentSize() override { return size; }
  ModeChange SetMode(int width, int height) override;
  void RequestRestart() override { ++restartRequests; }
};

struct ShownDialog {
  std::string title;
  std::string text;
  DialogButtons buttons;
};

class ScriptedDialogs : public Dialogs {
 public:
  std::deque<DialogAnswer> answers;  // next answers; Ok (or No for Yes/No) when empty
  std::vector<ShownDialog> shown;
  DialogAnswer Show(const std::string& title, const std::string& text, DialogButtons buttons) override;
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
