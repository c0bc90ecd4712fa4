/*
 * Checks the controls the Bot picks from a HeadlessGame's state: eating toward a nearby green,
 * crawling toward a far one, finishing a level when its controls drive the ticks, and pressing
 * Start on the menu-like screens. The fixture reaches Play, then empties every small and black
 * slot so only the organisms a test places exist.
 */
#include "sim/bot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ::testing::UnorderedElementsAre;

// A game in play with the blob at the centre and only the organisms a test places.
class BotInPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // One tick with Start held leaves the title for Play; the controls are then cleared so Start
    // is not still held when a test begins.
    game.controls.Hold(Control::Start);
    game.Tick();
    game.controls = {};
    ASSERT_EQ(game.CurrentScreen(), Screen::Play);
    WorldState& w = game.world;
    w.hitCooldown = 0;
    std::ranges::fill(w.smallKind, kEmpty);
    std::ranges::fill(w.blackAlive, kEmpty);
  }

  void PlaceStillGreen(int slot, int x, int y) {
    WorldState& w = game.world;
    w.smallKind[slot] = kGreen;
    w.smallX[slot] = static_cast<int16_t>(x);
    w.smallY[slot] = static_cast<int16_t>(y);
    w.smallSize[slot] = 36;
    // Zero direction keeps the green where it was placed.
    w.smallDirX[slot] = 0;
    w.smallDirY[slot] = 0;
  }

  HeadlessGame game;
  Bot bot;
};

TEST_F(BotInPlay, EatsTowardAGreenInReach) {
  PlaceStillGreen(0, 500, 300);
  // Matches the one placed green, so swallowing it ends the level.
  game.world.greensLeft = 1;
  // Up-right and down-right flank right.
  Controls upRightAndDownRight;
  upRightAndDownRight.Hold(Control::UpRight);
  upRightAndDownRight.Hold(Control::DownRight);
  EXPECT_EQ(bot.NextControls(game), upRightAndDownRight);
}

TEST_F(BotInPlay, CrawlsTowardAGreenOutOfReach) {
  PlaceStillGreen(0, 400, 580);
  game.world.greensLeft = 1;
  const Controls held = bot.NextControls(game);
  // The green lies straight below the centre, so any of the three downward controls passes.
  EXPECT_THAT(held.held, ::testing::AnyOf(1u << static_cast<int>(Control::DownLeft),
                                          1u << static_cast<int>(Control::Down),
                                          1u << static_cast<int>(Control::DownRight)));
}

TEST_F(BotInPlay, SwallowsTheLastGreenOfTheLevelThroughItsControls) {
  PlaceStillGreen(0, 620, 180);
  game.world.greensLeft = 1;
  // The 400-tick cap keeps the test from looping forever if the bot never reaches the green.
  for (int tick = 0; tick < 400 && game.CurrentScreen() == Screen::Play; ++tick) {
    game.controls = bot.NextControls(game);
    game.Tick();
  }
  EXPECT_EQ(game.CurrentScreen(), Screen::LevelComplete);
  EXPECT_EQ(game.world.greensLeft, 0);
}

TEST(Bot, StartsFromEveryScreenButTheWin) {
  HeadlessGame game;
  game.Start();
  Bot bot;
  const struct {
    Screen screen;
    bool start;
  } cases[] = {{Screen::Title, true},    {Screen::HowToPlay, true}, {Screen::LevelComplete, true},
               {Screen::GameOver, true}, {Screen::YouWin, false}};
  for (const auto& c : cases) {
    // The same game is reused; only its screen changes between cases.
    game.state.screen = c.screen;
    Controls expected;
    if (c.start) expected.Hold(Control::Start);
    EXPECT_EQ(bot.NextControls(game), expected) << ScreenName(c.screen);
  }
}

}  // namespace
