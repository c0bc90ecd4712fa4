/*
 * Tests how Start, Select and Quit move the headless game between its screens, and what each move
 * does to the world. The ScreenFlow fixture starts a HeadlessGame once. Each test then places it
 * on a screen by writing state.screen directly, and sets world fields before calling one rule or a
 * whole tick. The table test calls ReadControls alone, so only control handling runs. The other
 * tests use Tick, which also runs the countdowns and the end-of-tick steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/world/health.h"
#include "headless/headless_game.h"
#include "tests/support/blob_field.h"
#include "tests/game/game_test_support.h"

namespace {

// Start and Select of the headless game's pad button map.
constexpr uint32_t kPadSelect = 256;
// Each constant is a single bit (bit 8 and bit 9), so each pad case presses exactly one button.
constexpr uint32_t kPadStart = 512;

class ScreenFlow : public ::testing::Test {
 protected:
  ScreenFlow() { game.Start(); }

  // Writes the field directly, so none of the rules that a real screen change would run are
  // called.
  void Show(Screen screen) { game.state.screen = screen; }

  HeadlessGame game;
  // A reference into game, so writes through it reach the world that the rules read.
  WorldState& world = game.world;
};

TEST_F(ScreenFlow, StartAndSelectMoveBetweenScreensAsTheDelayAllows) {
  // The enumerators' order must match kInputNames, which the trace indexes by the enum's value.
  enum class Input { Start, StartPad, Select, SelectPad };
  struct Case {
    Screen from;
    Input input;
    int16_t screenDelay;
    Screen to;
    int16_t level;  // from level 5
    bool playing;
    int16_t screenDelayAfter;
  };
  // Start on the title with delay 0 goes to Play at level 1. With delay 3 it stays on the title
  // and keeps the 3, since ReadControls does not count down. Leaving YouWin by Start or GameOver
  // by Select sets a delay of 20. GameOver's Start replays level 5 even with delay 7.
  const Case cases[] = {
      {Screen::Title, Input::Start, 0, Screen::Play, 1, true, 0},
      {Screen::Title, Input::StartPad, 0, Screen::Play, 1, true, 0},
      {Screen::Title, Input::Start, 3, Screen::Title, 5, false, 3},
      {Screen::Title, Input::Select, 0, Screen::HowToPlay, 5, false, 0},
      {Screen::Title, Input::SelectPad, 0, Screen::HowToPlay, 5, false, 0},
      {Screen::Title, Input::Select, 3, Screen::Title, 5, false, 3},
      {Screen::HowToPlay, Input::Start, 0, Screen::Play, 5, true, 0},
      {Screen::HowToPlay, Input::Start, 1, Screen::HowToPlay, 5, false, 1},
      {Screen::HowToPlay, Input::Select, 0, Screen::HowToPlay, 5, false, 0},
      {Screen::Play, Input::Start, 0, Screen::Play, 5, false, 0},
      {Screen::Play, Input::Select, 0, Screen::Play, 5, false, 0},
      {Screen::LevelComplete, Input::Start, 0, Screen::Play, 6, true, 0},
      {Screen::LevelComplete, Input::StartPad, 0, Screen::Play, 6, true, 0},
      {Screen::LevelComplete, Input::Start, 2, Screen::LevelComplete, 5, false, 2},
      {Screen::LevelComplete, Input::Select, 0, Screen::LevelComplete, 5, false, 0},
      {Screen::YouWin, Input::Start, 0, Screen::Title, 1, false, 20},
      {Screen::YouWin, Input::Start, 1, Screen::YouWin, 5, false, 1},
      {Screen::YouWin, Input::Select, 0, Screen::YouWin, 5, false, 0},
      {Screen::GameOver, Input::Start, 7, Screen::Play, 5, true, 0},
      {Screen::GameOver, Input::StartPad, 0, Screen::Play, 5, true, 0},
      {Screen::GameOver, Input::Select, 0, Screen::Title, 5, false, 20},
      {Screen::GameOver, Input::SelectPad, 9, Screen::Title, 5, false, 20},
  };
  constexpr const char* kInputNames[] = {"Start", "Start by pad", "Select", "Select by pad"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << ScreenName(c.from) << ", " << kInputNames[static_cast<int>(c.input)]
                                      << ", delay " << c.screenDelay);
    Show(c.from);
    // The loop reuses one game, so every field a row checks is reset first; without clearing
    // controls, a control held in the previous row would carry over.
    world.level = 5;
    world.playing = false;
    world.screenDelay = c.screenDelay;
    // Any value other than full health works here, so a full bar after the call can only come from
    // setting up a level.
    world.health = 123;
    game.controls = {};
    switch (c.input) {
      case Input::Start:
        game.controls.Hold(Control::Start);
        break;
      case Input::StartPad:
        game.controls.pad.buttons = kPadStart;
        break;
      case Input::Select:
        game.controls.Hold(Control::Select);
        break;
      case Input::SelectPad:
        game.controls.pad.buttons = kPadSelect;
        break;
    }
    game.rules().ReadControls();
    EXPECT_EQ(game.CurrentScreen(), c.to);
    EXPECT_EQ(world.level, c.level);
    EXPECT_EQ(world.playing, c.playing);
    EXPECT_EQ(world.screenDelay, c.screenDelayAfter);
    EXPECT_EQ(world.health, c.playing ? kFullHealth : 123) << "a level is set up only when one starts";
  }
}

TEST_F(ScreenFlow, StartAndSelectTogetherOnTheTitleStartAGame) {
  game.controls.Hold(Control::Start);
  game.controls.Hold(Control::Select);
  // With both held on the title, Start wins: the game goes to Play, not HowToPlay.
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
}

TEST_F(ScreenFlow, StartOnGameOverReplaysAtOnceEvenWhileTheDelayRuns) {
  Show(Screen::GameOver);
  world.level = 3;
  // A running delay does not hold back GameOver's Start, and the level stays 3, so the retry is of
  // the lost level.
  world.screenDelay = 20;
  game.controls.Hold(Control::Start);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_EQ(world.level, 3);
}

TEST_F(ScreenFlow, GameOverStopsPlayWithTheLoseSoundAndYouWinStopsItSilently) {
  world.playing = true;
  game.rules().ShowGameOverScreen();
  EXPECT_EQ(game.CurrentScreen(), Screen::GameOver);
  EXPECT_FALSE(world.playing);
  EXPECT_EQ(SoundsOf(game.events), SoundList{SoundEffect::Lose});

  // Cleared so the win screen's check sees only the events of ShowWinScreen.
  game.events = {};
  world.playing = true;
  game.rules().ShowWinScreen();
  EXPECT_EQ(game.CurrentScreen(), Screen::YouWin);
  EXPECT_FALSE(world.playing);
  EXPECT_TRUE(SoundsOf(game.events).empty());
}

// Quit held on any screen closes the window at the end of that tick.
TEST(Quit, ClosesTheWindowFromEveryScreen) {
  for (const Screen screen :
       {Screen::Title, Screen::HowToPlay, Screen::Play, Screen::LevelComplete, Screen::YouWin, Screen::GameOver}) {
    SCOPED_TRACE(ScreenName(screen));
    // A fresh game for each screen, so a window closed in an earlier pass cannot carry over.
    HeadlessGame quitting;
    quitting.Start();
    quitting.state.screen = screen;
    // A first tick without Quit shows the window stays open, so the later close comes from Quit
    // alone.
    quitting.Tick();
    EXPECT_FALSE(quitting.window.closed);
    quitting.controls.Hold(Control::Quit);
    quitting.Tick();
    EXPECT_TRUE(quitting.window.closed);
    EXPECT_EQ(quitting.CurrentScreen(), screen);
  }
}

// The last green eaten with Start held: the level-complete screen sets no
// delay, so the next level starts on the very next tick.
using LevelComplete = BlobField;

TEST_F(LevelComplete, StartHeldWhenTheLevelEndsStartsTheNextLevelOnTheNextTick) {
  world.greensLeft = 1;
  PlaceStillGreen(495, 300);
  game.controls.Hold(Control::Start);
  game.controls.Hold(Control::UpRight);  // eat to the right
  game.controls.Hold(Control::DownRight);
  // Twenty ticks let the eat reach the green and end the level; the ASSERT stops the test if it
  // did not.
  game.Tick(20);
  ASSERT_EQ(game.CurrentScreen(), Screen::LevelComplete);
  EXPECT_EQ(world.level, 1);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_EQ(world.level, 2);
}

}  // namespace
