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
    game.keyboard.Hold(Key::Enter);
    game.Tick();
    game.keyboard.ReleaseAll();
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
    w.smallDirX[slot] = 0;
    w.smallDirY[slot] = 0;
  }

  HeadlessGame game;
  Bot bot;
};

TEST_F(BotInPlay, EatsTowardAGreenInReach) {
  PlaceStillGreen(0, 500, 300);
  game.world.greensLeft = 1;
  // Up-right and down-right flank right.
  EXPECT_THAT(bot.NextControls(game).keys, UnorderedElementsAre(Key::Numpad9, Key::Numpad3));
}

TEST_F(BotInPlay, CrawlsTowardAGreenOutOfReach) {
  PlaceStillGreen(0, 400, 580);
  game.world.greensLeft = 1;
  const HeldControls& held = bot.NextControls(game);
  ASSERT_EQ(held.keys.size(), 1u);
  EXPECT_THAT(held.keys[0], ::testing::AnyOf(Key::Numpad1, Key::Numpad2, Key::Numpad3));
}

TEST_F(BotInPlay, SwallowsTheLastGreenOfTheLevelThroughItsControls) {
  PlaceStillGreen(0, 620, 180);
  game.world.greensLeft = 1;
  for (int tick = 0; tick < 400 && game.CurrentScreen() == Screen::Play; ++tick) {
    const HeldControls& held = bot.NextControls(game);
    game.keyboard.ReleaseAll();
    for (const Key key : held.keys) game.keyboard.Hold(key);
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
    game.state.screen = c.screen;
    const std::vector<Key> expected = c.start ? std::vector<Key>{Key::Enter} : std::vector<Key>{};
    EXPECT_EQ(bot.NextControls(game).keys, expected) << ScreenName(c.screen);
    EXPECT_EQ(bot.NextControls(game).padButtons, 0u);
  }
}

}  // namespace
