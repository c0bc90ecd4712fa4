#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_game.h"

namespace {

TEST(Tick, ABusyTickDoesNothing) {
  HeadlessGame game;
  game.Start();
  game.world.tickBusy = kTrue;
  game.Tick();
  EXPECT_EQ(game.canvas.clearCount, 0);
  EXPECT_EQ(game.window.presentCount, 0);
  EXPECT_EQ(game.world.tickBusy, kTrue);
}

TEST(Tick, ClearsUpdatesPresentsAndReleasesTheGuard) {
  HeadlessGame game;
  game.Start();
  game.Tick(3);
  EXPECT_EQ(game.canvas.clearCount, 3);
  EXPECT_EQ(game.window.presentCount, 3);
  EXPECT_EQ(game.world.tickBusy, kFalse);
  EXPECT_EQ(game.CurrentScreen(), Screen::Title);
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

// Fakes that note each step of a tick in one log, in the order they happen.
using StepLog = std::vector<std::string>;

class LoggingCanvas : public RecordingCanvas {
 public:
  explicit LoggingCanvas(StepLog& log) : log_(log) {}
  void Clear(const Picture* background) override {
    log_.push_back("clear to " + background->name);
    RecordingCanvas::Clear(background);
  }

 private:
  StepLog& log_;
};

class LoggingPad : public ScriptedPad {
 public:
  explicit LoggingPad(StepLog& log) : log_(log) {}
  uint32_t PollButtons() override {
    log_.push_back("read controls");
    return ScriptedPad::PollButtons();
  }

 private:
  StepLog& log_;
};

class LoggingWindow : public HeadlessWindow {
 public:
  LoggingWindow(StepLog& log, const RecordingCanvas& canvas) : log_(log), canvas_(canvas) {}
  const WorldState* world = nullptr;
  void PresentCanvas() override {
    log_.push_back(std::string(canvas_.ops.empty() ? "present the picture" : "present a drawn frame") +
                   ", screenDelay " + std::to_string(world->screenDelay));
  }

 private:
  StepLog& log_;
  const RecordingCanvas& canvas_;
};

class TickOrder : public ::testing::Test {
 protected:
  TickOrder() {
    window.world = &form.world;
    form.Load();
    form.Activate();
    log.clear();
  }
  StepLog log;
  LoggingCanvas canvas{log};
  BlankPictures pictures;
  LoggingWindow window{log, canvas};
  LoggingPad pad{log};
  ScriptedKeyboard keyboard;
  SoundLog sounds;
  MusicLog music;
  ScriptedDisplay display;
  ScriptedDialogs dialogs;
  FixedSeeds seeds;
  PadButtonMapInMemory padMap{std::nullopt, "buttons.txt"};
  std::ostringstream errors;
  Form1 form{Platform{canvas, pictures.screens(), window, pad, keyboard, sounds, music, display, dialogs, seeds, padMap,
                      errors}};
};

TEST_F(TickOrder, ClearsToTheCurrentPictureThenUpdatesThenPresentsThenCountsDown) {
  form.world.screenDelay = 1;
  form.TimerTick();
  EXPECT_EQ(log, (StepLog{"clear to title", "read controls", "present the picture, screenDelay 1"}));
  EXPECT_EQ(form.world.screenDelay, 0);

  // Start leaves the title while the controls are read: that tick was cleared
  // to the title and play is drawn from the same tick on; the next tick is
  // cleared to the play field.
  keyboard.Hold(Key::Enter);
  log.clear();
  form.TimerTick();
  keyboard.Release(Key::Enter);
  form.TimerTick();
  EXPECT_EQ(log, (StepLog{"clear to title", "read controls", "present a drawn frame, screenDelay 0",
                          "clear to playfield", "read controls", "present a drawn frame, screenDelay 0"}));
}

// Leaving the you-win screen by Start or the game-over screen by Select sets a
// delay of 20 ticks: the same key, held on, acts again only on the 20th tick after.
TEST(Tick, ScreenDelaySetInATickHoldsTheNextNineteen) {
  const struct {
    Screen from;
    Key key;
    Screen after;
  } cases[] = {{Screen::YouWin, Key::Enter, Screen::Play}, {Screen::GameOver, Key::Shift, Screen::HowToPlay}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ScreenName(c.from));
    HeadlessGame game;
    game.Start();
    game.state.screen = c.from;
    game.keyboard.Hold(c.key);
    game.Tick();  // tick T
    EXPECT_EQ(game.CurrentScreen(), Screen::Title);
    EXPECT_EQ(game.world.screenDelay, 19);
    for (int t = 1; t <= 19; ++t) {
      game.Tick();
      ASSERT_EQ(game.CurrentScreen(), Screen::Title) << "tick T+" << t;
    }
    game.Tick();  // T+20
    EXPECT_EQ(game.CurrentScreen(), c.after);
  }
}

}  // namespace
