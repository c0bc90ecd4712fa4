#include <gtest/gtest.h>

#include "tests/support/blob_field.h"
#include "headless/headless_game.h"

namespace {

constexpr uint32_t kPadSelect = 256;
constexpr uint32_t kPadStart = 512;

class ScreenFlow : public ::testing::Test {
 protected:
  ScreenFlow() { game.Start(); }

  void Show(Screen screen) { game.state.screen = screen; }

  HeadlessGame game;
  WorldState& world = game.world;
};

TEST_F(ScreenFlow, StartAndSelectMoveBetweenScreensAsTheDelayAllows) {
  enum class Control { StartKey, StartPad, SelectKey, SelectPad };
  struct Case {
    Screen from;
    Control control;
    int16_t screenDelay;
    Screen to;
    int16_t level;  // from level 5
    int16_t playing;
    int16_t screenDelayAfter;
  };
  const Case cases[] = {
      {Screen::Title, Control::StartKey, 0, Screen::Play, 1, kTrue, 0},
      {Screen::Title, Control::StartPad, 0, Screen::Play, 1, kTrue, 0},
      {Screen::Title, Control::StartKey, 3, Screen::Title, 5, kFalse, 3},
      {Screen::Title, Control::SelectKey, 0, Screen::HowToPlay, 5, kFalse, 0},
      {Screen::Title, Control::SelectPad, 0, Screen::HowToPlay, 5, kFalse, 0},
      {Screen::Title, Control::SelectKey, 3, Screen::Title, 5, kFalse, 3},
      {Screen::HowToPlay, Control::StartKey, 0, Screen::Play, 5, kTrue, 0},
      {Screen::HowToPlay, Control::StartKey, 1, Screen::HowToPlay, 5, kFalse, 1},
      {Screen::HowToPlay, Control::SelectKey, 0, Screen::HowToPlay, 5, kFalse, 0},
      {Screen::Play, Control::StartKey, 0, Screen::Play, 5, kFalse, 0},
      {Screen::Play, Control::SelectKey, 0, Screen::Play, 5, kFalse, 0},
      {Screen::LevelComplete, Control::StartKey, 0, Screen::Play, 6, kTrue, 0},
      {Screen::LevelComplete, Control::StartPad, 0, Screen::Play, 6, kTrue, 0},
      {Screen::LevelComplete, Control::StartKey, 2, Screen::LevelComplete, 5, kFalse, 2},
      {Screen::LevelComplete, Control::SelectKey, 0, Screen::LevelComplete, 5, kFalse, 0},
      {Screen::YouWin, Control::StartKey, 0, Screen::Title, 1, kFalse, 20},
      {Screen::YouWin, Control::StartKey, 1, Screen::YouWin, 5, kFalse, 1},
      {Screen::YouWin, Control::SelectKey, 0, Screen::YouWin, 5, kFalse, 0},
      {Screen::GameOver, Control::StartKey, 7, Screen::Play, 5, kTrue, 0},
      {Screen::GameOver, Control::StartPad, 0, Screen::Play, 5, kTrue, 0},
      {Screen::GameOver, Control::SelectKey, 0, Screen::Title, 5, kFalse, 20},
      {Screen::GameOver, Control::SelectPad, 9, Screen::Title, 5, kFalse, 20},
  };
  for (const Case& c : cases) {
    Show(c.from);
    world.level = 5;
    world.playing = kFalse;
    world.screenDelay = c.screenDelay;
    world.health = 123;
    game.keyboard.ReleaseAll();
    game.pad.buttons = 0;
    switch (c.control) {
      case Control::StartKey: game.keyboard.Hold(Key::Enter); break;
      case Control::StartPad: game.pad.buttons = kPadStart; break;
      case Control::SelectKey: game.keyboard.Hold(Key::Shift); break;
      case Control::SelectPad: game.pad.buttons = kPadSelect; break;
    }
    game.form.ReadControls();
    const std::string row = std::string(ScreenName(c.from)) + " " + std::to_string(static_cast<int>(c.control)) +
                            " delay " + std::to_string(c.screenDelay);
    EXPECT_EQ(game.CurrentScreen(), c.to) << row;
    EXPECT_EQ(world.level, c.level) << row;
    EXPECT_EQ(world.playing, c.playing) << row;
    EXPECT_EQ(world.screenDelay, c.screenDelayAfter) << row;
    EXPECT_EQ(world.health, c.playing == kTrue ? 800 : 123) << row << ": a level is set up only when one starts";
  }
}

TEST_F(ScreenFlow, StartAndSelectTogetherOnTheTitleStartAGame) {
  game.keyboard.Hold(Key::Enter);
  game.keyboard.Hold(Key::Shift);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
}

TEST_F(ScreenFlow, StartHeldThroughYouWinStartsANewGameTwentyTicksLater) {
  Show(Screen::YouWin);
  world.level = 8;
  game.keyboard.Hold(Key::Enter);
  game.Tick(20);
  EXPECT_EQ(game.CurrentScreen(), Screen::Title);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_EQ(world.level, 1);
}

TEST_F(ScreenFlow, SelectHeldThroughGameOverShowsHowToPlayTwentyTicksLater) {
  Show(Screen::GameOver);
  world.level = 4;
  game.keyboard.Hold(Key::Shift);
  game.Tick(20);
  EXPECT_EQ(game.CurrentScreen(), Screen::Title);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::HowToPlay);

  // Start there replays the level that was lost.
  game.keyboard.Release(Key::Shift);
  game.keyboard.Hold(Key::Enter);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_EQ(world.level, 4);
}

TEST_F(ScreenFlow, StartOnGameOverReplaysAtOnceEvenWhileTheDelayRuns) {
  Show(Screen::GameOver);
  world.level = 3;
  world.screenDelay = 20;
  game.keyboard.Hold(Key::Enter);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_EQ(world.level, 3);
}

TEST_F(ScreenFlow, ShowingGameOverStopsPlayAndPlaysTheLoseSound) {
  world.playing = kTrue;
  game.form.ShowGameOverScreen();
  EXPECT_EQ(game.CurrentScreen(), Screen::GameOver);
  EXPECT_EQ(world.playing, kFalse);
  EXPECT_EQ(game.sounds.played.back(), "lose.wav");

  game.form.ShowWinScreen();
  EXPECT_EQ(game.CurrentScreen(), Screen::YouWin);
  EXPECT_EQ(world.playing, kFalse);
}

// The last green eaten with Start held: the level-complete screen sets no
// delay, so the next level starts on the very next tick.
using LevelComplete = BlobField;

TEST_F(LevelComplete, StartHeldWhenTheLevelEndsStartsTheNextLevelOnTheNextTick) {
  world.greensLeft = 1;
  PlaceStillGreen(495, 300);
  game.keyboard.Hold(Key::Enter);
  game.keyboard.Hold(Key::Numpad9);  // eat to the right
  game.keyboard.Hold(Key::Numpad3);
  game.Tick(20);
  ASSERT_EQ(game.CurrentScreen(), Screen::LevelComplete);
  EXPECT_EQ(world.level, 1);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_EQ(world.level, 2);
}

}  // namespace
