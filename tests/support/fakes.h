#pragma once
// Fakes of the platform interfaces, shared by the unit tests and gelmora-sim.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/shell/platform_interfaces.h"
#include "game/world/random_generator.h"

// One canvas call, as the drawing procedures made it.
struct CanvasOp {
  enum class Kind { PenColor, PenWidth, Plot, Line };
  Kind kind;
  Color color{};
  int16_t width = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Records every pen, plot and line call since the last clear.
class RecordingCanvas : public Canvas {
 public:
  bool recording = true;  // the simulator turns it off to run without allocating
  std::vector<CanvasOp> ops;
  int clearCount = 0;

  void SetPicture(const Picture* picture) override { picture_ = picture; }
  const Picture* GetPicture() const override { return picture_; }
  void Clear() override;
  void SetPenColor(Color color) override;
  void SetPenWidth(int16_t width) override;
  void Plot(float x, float y) override;
  void Line(float x1, float y1, float x2, float y2) override;

 private:
  const Picture* picture_ = nullptr;
};

// Six distinct pictures with no pixels, told apart by identity like the real ones.
class TestPictures {
 public:
  TestPictures();
  const ScreenPictures& screens() const { return screens_; }

 private:
  std::array<Picture, 6> pictures_;
  ScreenPictures screens_{};
};

class FakeWindow : public MainWindow {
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
  void Poll(JoystickPollRecord& record) override { record.dwButtons = plugged ? buttons : 0; }
};

class ScriptedKeyboard : public Keyboard {
 public:
  void Hold(Key key) { down_[static_cast<int>(key)] = true; }
  void Release(Key key) { down_[static_cast<int>(key)] = false; }
  void ReleaseAll() { down_.fill(false); }
  bool IsDown(Key key) const override { return down_[static_cast<int>(key)]; }

 private:
  std::array<bool, 11> down_{};
};

class SoundLog : public SoundEffects {
 public:
  bool recording = true;
  std::vector<std::string> played;  // file names, in order
  void Play(const char* name) override {
    if (recording) played.emplace_back(name);
  }
};

class FakeMusic : public MusicPlayer {
 public:
  std::string path;
  int times = 0;
  void Play(const std::string& p, int t) override {
    path = p;
    times = t;
  }
};

class ScriptedDisplay : public Display {
 public:
  DisplaySize size{1024, 768};
  std::deque<ModeChange> outcomes;          // next SetMode results; Applied when empty
  std::vector<DisplaySize> requests;        // every SetMode call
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
