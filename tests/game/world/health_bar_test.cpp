#include <gtest/gtest.h>

#include <vector>

#include "game/world/health.h"
#include "tests/support/organism_field.h"

namespace {

class UpdateHealthBar : public OrganismField {
 protected:
  // The shown health after each of `ticks` updates.
  std::vector<int> Run(int ticks) {
    std::vector<int> shown;
    for (int t = 0; t < ticks; ++t) {
      game.rules().UpdateHealthBar();
      shown.push_back(world.displayedHealth);
    }
    return shown;
  }
};

TEST_F(UpdateHealthBar, FallsTwelveATickWithoutPassingAndRisesAtOnce) {
  world.displayedHealth = 800;
  world.health = 700;
  EXPECT_EQ(Run(10), (std::vector<int>{788, 776, 764, 752, 740, 728, 716, 704, 700, 700}));

  world.displayedHealth = 300;
  world.health = 390;
  EXPECT_EQ(Run(1), std::vector<int>{390});

  // The first playing tick of a level, from the 0 of start-up.
  world.displayedHealth = 0;
  world.health = 800;
  EXPECT_EQ(Run(1), std::vector<int>{800});
}

// The game ends once the bar has run down, in the tick after it drops below 6.
TEST_F(UpdateHealthBar, DefeatWaitsForTheBarToRunDown) {
  world.displayedHealth = 100;
  world.health = 0;
  EXPECT_EQ(Run(8), (std::vector<int>{88, 76, 64, 52, 40, 28, 16, 4}));
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_TRUE(Asked().empty());

  EXPECT_EQ(Run(1), std::vector<int>{0});
  EXPECT_EQ(game.CurrentScreen(), Screen::GameOver);
  EXPECT_FALSE(world.playing);
  EXPECT_EQ(Asked(), SoundList{SoundEffect::Lose});
}

TEST_F(UpdateHealthBar, DefeatNeedsBothTheHealthAndTheBarBelowSix) {
  struct Case {
    int16_t shown, health;
    bool defeat;
  };
  for (const Case c :
       {Case{5, 5, true}, Case{6, 3, false}, Case{5, 6, false}, Case{-4, -37, true}, Case{4, 800, false}}) {
    SCOPED_TRACE(::testing::Message() << "shown " << c.shown << " health " << c.health);
    Forget();
    game.state.screen = Screen::Play;
    world.playing = true;
    world.displayedHealth = c.shown;
    world.health = c.health;
    Run(1);
    EXPECT_EQ(game.CurrentScreen(), c.defeat ? Screen::GameOver : Screen::Play);
    EXPECT_EQ(world.playing, !c.defeat);
    EXPECT_EQ(Asked(), c.defeat ? SoundList{SoundEffect::Lose} : SoundList{});
  }
}

// Through whole ticks: the defeat ends play, the game-over screen shows its
// picture alone, and a retry starts with a full bar.
TEST(HealthBarInPlay, DefeatThenRetryWithAFullBar) {
  HeadlessGame game;
  game.Start();
  game.StartPlay();
  EXPECT_EQ(game.world.displayedHealth, kFullHealth);

  game.world.health = 0;
  game.world.displayedHealth = 5;
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::GameOver);
  EXPECT_EQ(game.world.displayedHealth, 0);
  ASSERT_FALSE(game.sounds.played.empty());
  EXPECT_EQ(game.sounds.played.back(), SoundEffect::Lose);

  game.Tick();
  EXPECT_EQ(game.canvas.background->name, "gameover.png");
  EXPECT_TRUE(game.canvas.ops.empty());

  game.controls.Hold(Control::Start);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_EQ(game.world.displayedHealth, kFullHealth);
  EXPECT_EQ(game.world.health, kFullHealth);
}

}  // namespace
