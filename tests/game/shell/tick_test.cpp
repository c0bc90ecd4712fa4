#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "game/render/draw_frame.h"
#include "game/shell/game.h"
#include "game/world/health.h"
#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

namespace {

// What the shell does, noted by fakes in one log in the order it happens.
using Log = std::vector<std::string>;

// Notes each clear, with the screen delay as the step left it, and the first
// drawing call after it.
class LoggingCanvas : public RecordingCanvas {
 public:
  explicit LoggingCanvas(Log& log) : log_(log) {}
  const GameState* state = nullptr;
  void Clear(const Picture* background) override {
    log_.push_back("clear to " + background->name + ", screenDelay " + std::to_string(state->world.screenDelay));
    drawn_ = false;
    RecordingCanvas::Clear(background);
  }
  void SetPenColor(Color color) override {
    Drawing();
    RecordingCanvas::SetPenColor(color);
  }
  void SetPenWidth(int16_t width) override {
    Drawing();
    RecordingCanvas::SetPenWidth(width);
  }
  void Plot(float x, float y) override {
    Drawing();
    RecordingCanvas::Plot(x, y);
  }
  void Line(float x1, float y1, float x2, float y2) override {
    Drawing();
    RecordingCanvas::Line(x1, y1, x2, y2);
  }

 private:
  void Drawing() {
    if (!drawn_) log_.push_back("draw");
    drawn_ = true;
  }
  Log& log_;
  bool drawn_ = false;
};

class LoggingWindow : public MainWindow {
 public:
  explicit LoggingWindow(Log& log) : log_(log) {}
  void MoveAndSize(int left, int top, int width, int height) override {
    log_.push_back("place the window at " + std::to_string(left) + "," + std::to_string(top) + ", " +
                   std::to_string(width) + "x" + std::to_string(height));
  }
  void PresentCanvas() override { log_.push_back("present"); }
  void ScaleToScreen() override { log_.push_back("scale the canvas to the screen"); }
  void Close() override { log_.push_back("close the window"); }

 private:
  Log& log_;
};

class LoggingSounds : public SoundEffects {
 public:
  explicit LoggingSounds(Log& log) : log_(log) {}
  void Play(SoundEffect effect) override { log_.push_back(std::string("play ") + SoundEffectFile(effect)); }

 private:
  Log& log_;
};

class LoggingMusic : public MusicPlayer {
 public:
  explicit LoggingMusic(Log& log) : log_(log) {}
  void Play(int times) override { log_.push_back("music " + std::to_string(times) + " times"); }

 private:
  Log& log_;
};

class LoggingDisplay : public ScriptedDisplay {
 public:
  explicit LoggingDisplay(Log& log) : log_(log) {}
  ModeChange SetMode(int width, int height) override {
    log_.push_back("display " + std::to_string(width) + "x" + std::to_string(height));
    return ScriptedDisplay::SetMode(width, height);
  }

 private:
  Log& log_;
};

// One canvas call as text, so frames compare call by call.
std::vector<std::string> Calls(const std::vector<CanvasOp>& ops) {
  std::vector<std::string> calls;
  for (const CanvasOp& op : ops) {
    std::ostringstream call;
    switch (op.kind) {
      case CanvasOp::Kind::PenColor:
        call << "colour " << int{op.color.r} << "," << int{op.color.g} << "," << int{op.color.b};
        break;
      case CanvasOp::Kind::PenWidth:
        call << "width " << op.width;
        break;
      case CanvasOp::Kind::Plot:
        call << "plot " << op.x1 << "," << op.y1;
        break;
      case CanvasOp::Kind::Line:
        call << "line " << op.x1 << "," << op.y1 << " " << op.x2 << "," << op.y2;
        break;
      case CanvasOp::Kind::CopyPicture:
        call << "copy " << op.picture->name << " " << op.part.x << "," << op.part.y << " to " << op.x1 << "," << op.y1;
        break;
    }
    calls.push_back(call.str());
  }
  return calls;
}

// The play field of `world`, bottom to top: organisms, swallowed organisms,
// the blob and the health bar.
std::vector<std::string> PlayFieldCalls(const WorldState& world) {
  RecordingCanvas canvas;
  DrawOrganisms(world, canvas);
  DrawSwallowedOrganisms(world, canvas);
  DrawBlob(world, canvas);
  DrawHealthBar(world, canvas);
  return Calls(canvas.ops);
}

class TickOrder : public ::testing::Test {
 protected:
  TickOrder() {
    canvas.state = &state;
    game.Start();
    log.clear();
  }

  // A tick with only these controls held.
  void Tick(std::initializer_list<Control> held = {}) {
    Controls controls;
    for (const Control control : held) controls.Hold(control);
    game.Tick(controls);
  }

  Log log;
  LoggingCanvas canvas{log};
  BlankPictures pictures;
  LoggingWindow window{log};
  LoggingSounds sounds{log};
  LoggingMusic music{log};
  LoggingDisplay display{log};
  ScriptedDialogs dialogs;
  FixedSeeds seeds;
  PadButtonMapInMemory padMap{kStraightPadMap, "buttons.txt"};
  std::ostringstream errors;
  Game game{Platform{&canvas, pictures.screens(), window, sounds, music, display, dialogs, seeds, padMap, errors}};
  GameState& state = game.state;
};

TEST_F(TickOrder, StartUpPlacesTheWindowStartsTheMusicThenSwitchesTheDisplayAndShutDownSwitchesItBack) {
  Game fresh{Platform{&canvas, pictures.screens(), window, sounds, music, display, dialogs, seeds, padMap, errors}};
  fresh.Start();
  EXPECT_EQ(log, (Log{"place the window at 0,0, 800x600", "music 999 times", "display 800x600"}));
  log.clear();
  fresh.End();
  EXPECT_EQ(log, (Log{"display 1024x768"}));
}

// A screen without play: its picture alone, after the step has counted down.
TEST_F(TickOrder, OffThePlayFieldATickClearsToTheScreensPictureAfterTheStepAndPresents) {
  state.world.screenDelay = 2;
  Tick();
  EXPECT_EQ(log, (Log{"clear to title.png, screenDelay 1", "present"}));
}

// The tick Start leaves the title shows the new level's field over the title's
// picture; the next is cleared to the play field's.
TEST_F(TickOrder, TheTickStartLeavesTheTitleDrawsThePlayFieldOverTheTitle) {
  Tick({Control::Start});
  EXPECT_EQ(log, (Log{"clear to title.png, screenDelay 0", "draw", "present"}));
  EXPECT_EQ(state.screen, Screen::Play);
  EXPECT_EQ(Calls(canvas.ops), PlayFieldCalls(state.world));

  log.clear();
  Tick();
  EXPECT_EQ(log, (Log{"clear to playfield.png, screenDelay 0", "draw", "present"}));
  EXPECT_EQ(Calls(canvas.ops), PlayFieldCalls(state.world));
}

// The step, then the frame from the world as the step left it (every layer,
// though defeat was judged in it), then the sounds in the order they fell,
// then the quit, then the present.
TEST_F(TickOrder, StepThenDrawThenCarryOutThenPresent) {
  Tick({Control::Start});
  WorldState& w = state.world;
  // A black organism touching the blob, a swallowed one in digestion, and a
  // bar run down: this tick hurts, digests and ends the game.
  w.blackAlive.fill(kEmpty);
  w.blackAlive[0] = kPresent;
  w.blackX[0] = static_cast<int16_t>(w.blobX + 40);
  w.blackY[0] = w.blobY;
  w.blackSize[0] = 50;
  w.hitCooldown = 0;
  w.swallowedKind[0] = kRed;
  w.swallowedX[0] = w.blobX;
  w.swallowedY[0] = w.blobY;
  w.swallowedSize[0] = 30;
  w.health = 0;
  w.displayedHealth = 5;
  w.screenDelay = 1;
  log.clear();

  Tick({Control::Quit});
  EXPECT_EQ(log, (Log{"clear to playfield.png, screenDelay 0", "draw", "play die.wav", "play lose.wav",
                      "close the window", "present"}));
  EXPECT_EQ(state.screen, Screen::GameOver);
  EXPECT_EQ(w.swallowedSize[0], 28);
  EXPECT_EQ(Calls(canvas.ops), PlayFieldCalls(w));

  log.clear();
  Tick();
  EXPECT_EQ(log, (Log{"clear to gameover.png, screenDelay 0", "present"}));
}

// Paused, the frame of the last tick stays, uncleared, with the sign drawn over
// it, and is presented once; nothing of the game moves. The next tick starts
// from a clear.
TEST_F(TickOrder, PausedTheSignGoesOverTheLastFrameAndTheGameStandsStill) {
  Tick({Control::Start});
  Tick();
  const uint64_t before = HashGameState(state);
  log.clear();

  game.ShowPaused();
  EXPECT_EQ(log, (Log{"present"}));
  RecordingCanvas sign;
  DrawPausedSign(sign);
  std::vector<std::string> frame = PlayFieldCalls(state.world);
  const std::vector<std::string> signCalls = Calls(sign.ops);
  frame.insert(frame.end(), signCalls.begin(), signCalls.end());
  EXPECT_EQ(Calls(canvas.ops), frame);
  EXPECT_EQ(HashGameState(state), before);

  log.clear();
  Tick();
  EXPECT_EQ(log, (Log{"clear to playfield.png, screenDelay 0", "draw", "present"}));
}

// In play the step reads the controls, drives the blob, moves the organisms,
// digests and updates the bar, each from where the one before left the world,
// and counts down last.
TEST(Tick, TheStepRunsTheRulesInPlayInOrder) {
  HeadlessGame game;
  game.Start();
  game.StartPlay();
  WorldState& w = game.world;
  w.smallKind.fill(kEmpty);
  w.blackAlive.fill(kEmpty);
  // A black organism within reach of the blob once it has crawled 3 to the
  // right, and out of it before; a swallowed one between the two centres.
  w.blackAlive[0] = kPresent;
  w.blackX[0] = 472;
  w.blackY[0] = 300;
  w.blackSize[0] = 50;
  w.blackDirX[0] = w.blackDirY[0] = 0;
  w.hitCooldown = 0;
  w.swallowedKind[0] = kGreen;
  w.swallowedX[0] = 402;
  w.swallowedY[0] = 300;
  w.swallowedSize[0] = 30;
  game.controls.Hold(Control::Right);
  game.Tick();

  EXPECT_EQ(w.blobX, 403) << "the controls drove the blob";
  EXPECT_EQ(w.health, kFullHealth - 100) << "the black organism touched the moved blob";
  EXPECT_EQ(w.swallowedX[0], 408) << "digested toward the moved blob";
  EXPECT_EQ(w.displayedHealth, kFullHealth - 12) << "the bar fell for this tick's hit";
  EXPECT_EQ(w.hitCooldown, 7) << "set by the hit, then counted down";
  EXPECT_EQ(w.hurtSoundCooldown, 6) << "set by the hit, then counted down";
  EXPECT_EQ(game.sounds.played, SoundList{SoundEffect::Die});
}

TEST(Tick, CountdownsRunOnScreensWithoutPlay) {
  HeadlessGame game;
  game.Start();
  game.world.soundHoldTicks = 3;
  game.world.hurtSoundCooldown = 1;
  game.world.hitCooldown = 2;
  game.world.screenDelay = 2;
  game.Tick(2);
  EXPECT_EQ(game.world.soundHoldTicks, 1);
  EXPECT_EQ(game.world.hurtSoundCooldown, 0);
  EXPECT_EQ(game.world.hitCooldown, 0);
  EXPECT_EQ(game.world.screenDelay, 0);
}

// Leaving the you-win screen by Start or the game-over screen by Select sets a
// delay of 20 ticks: the same control, held on, acts again only on the 20th
// tick after, on the title it led to.
TEST(Tick, ScreenDelaySetInATickHoldsTheNextNineteen) {
  const struct {
    Screen from;
    Control control;
    int16_t level;
    Screen after;
    int16_t levelAfter;
  } cases[] = {
      {Screen::YouWin, Control::Start, kLastLevel, Screen::Play, 1},  // a new game
      {Screen::GameOver, Control::Select, 4, Screen::HowToPlay, 4},   // the lost level kept for a retry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ScreenName(c.from));
    HeadlessGame game;
    game.Start();
    game.state.screen = c.from;
    game.world.level = c.level;
    game.controls.Hold(c.control);
    game.Tick();  // tick T
    EXPECT_EQ(game.CurrentScreen(), Screen::Title);
    EXPECT_EQ(game.world.screenDelay, 19);
    for (int t = 1; t <= 19; ++t) {
      game.Tick();
      ASSERT_EQ(game.CurrentScreen(), Screen::Title) << "tick T+" << t;
    }
    game.Tick();  // T+20
    EXPECT_EQ(game.CurrentScreen(), c.after);
    EXPECT_EQ(game.world.level, c.levelAfter);
  }
}

// Controls a player might hold, in runs of a few ticks: nothing, one
// direction, a pair, Start, Select, or a pad word.
class Masher {
 public:
  Controls Next() {
    if (runLeft_ == 0) {
      runLeft_ = 1 + static_cast<int>(Draw() % 30);
      controls_ = {};
      const uint32_t kind = Draw() % 20;
      const int d = static_cast<int>(Draw() % kDirections);
      if (kind < 8) controls_.Hold(DirectionControl(d));
      if (kind >= 8 && kind < 14) {
        controls_.Hold(DirectionControl((d + 1) % kDirections));
        controls_.Hold(DirectionControl((d + 7) % kDirections));
      }
      if (kind == 14) controls_.Hold(Control::Start);
      if (kind == 15) controls_.Hold(Control::Select);
      if (kind == 16) controls_.pad.buttons = 1u << (Draw() % 10);
      if (kind == 17) controls_.pad.buttons = (1u << d) | (1u << ((d + 2) % kDirections));
    }
    --runLeft_;
    return controls_;
  }

 private:
  uint32_t Draw() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state_ >> 33);
  }
  uint64_t state_ = 2024;
  int runLeft_ = 0;
  Controls controls_;
};

// Drawing only reads the game: a game that draws nothing steps exactly as one
// that draws every frame.
TEST(Tick, AGameThatDrawsNothingStepsExactlyAsADrawnOne) {
  HeadlessGame drawn;
  HeadlessGame undrawn(HeadlessOptions{.draw = false});
  drawn.Start();
  undrawn.Start();
  Masher masher;
  constexpr int kTicks = 4000;
  int ticksInPlay = 0;
  for (int tick = 1; tick <= kTicks; ++tick) {
    drawn.controls = undrawn.controls = masher.Next();
    drawn.Tick();
    undrawn.Tick();
    ticksInPlay += drawn.world.playing ? 1 : 0;
    ASSERT_EQ(HashGameState(undrawn.state), HashGameState(drawn.state))
        << "tick " << tick << ": " << ::testing::PrintToString(DifferingParts(undrawn.state, drawn.state));
  }
  EXPECT_EQ(undrawn.sounds.played, drawn.sounds.played);
  EXPECT_GT(ticksInPlay, kTicks / 4) << "the mashing played";
  EXPECT_EQ(drawn.canvas.clearCount, kTicks);
  EXPECT_EQ(undrawn.canvas.clearCount, 0);
  EXPECT_TRUE(undrawn.canvas.ops.empty());
  EXPECT_EQ(undrawn.window.presentCount, kTicks);
}

}  // namespace
