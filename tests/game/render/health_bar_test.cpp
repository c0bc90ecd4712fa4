/*
 * Tests the play form's health bar step. Each call moves the shown health toward the real health,
 * draws the shown value as seven overlapping lines, and ends the game once both values have run
 * low. The fixture sets the world's two health values directly, calls the step a number of times,
 * and reads back the shown value and the recorded canvas calls. The last test drives whole ticks
 * of a headless game instead, from start through defeat to a retry.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/game/render/canvas_calls.h"
#include "tests/support/organism_field.h"

namespace {

class DrawHealthBar : public OrganismField {
 protected:
  // The shown health after each of `ticks` calls.
  std::vector<int> Run(int ticks) {
    // Ops are cleared before each call, so after Run the canvas holds only the last call's
    // strokes, which the drawing checks rely on.
    std::vector<int> shown;
    for (int t = 0; t < ticks; ++t) {
      game.canvas.ops.clear();
      game.form.DrawHealthBar();
      shown.push_back(world.displayedHealth);
    }
    return shown;
  }
};

TEST_F(DrawHealthBar, SevenLinesEachShorterAndDarker) {
  world.displayedHealth = 700;
  world.health = 700;
  Run(1);
  EXPECT_EQ(CallPattern(game.canvas.ops), "W" + Repeat("CL", 7));
  const auto strokes = Strokes(game.canvas.ops);
  struct Line {
    float length;
    Color colour;
  };
  // Each length is 700 divided by 1, 1.5, 2, 3, 4, 5 and 7. Green drops by 20 a line from 200, and
  // blue drops by 30 and then by 20 a line from 255.
  const std::array<Line, 7> lines = {{
      {700.0f, {0, 200, 255}},
      {static_cast<float>(700 / 1.5), {0, 180, 225}},
      {350.0f, {0, 160, 205}},
      {static_cast<float>(700 / 3.0), {0, 140, 185}},
      {175.0f, {0, 120, 165}},
      {140.0f, {0, 100, 145}},
      {100.0f, {0, 80, 125}},
  }};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(strokes[i].width, 8);
    EXPECT_EQ(strokes[i].color, lines[i].colour);
    EXPECT_EQ(strokes[i].x1, 0.0f);
    EXPECT_EQ(strokes[i].y1, 4.0f);
    EXPECT_EQ(strokes[i].x2, lines[i].length);
    EXPECT_EQ(strokes[i].y2, 4.0f);
  }
}

TEST_F(DrawHealthBar, FallsTwelveATickWithoutPassingAndRisesAtOnce) {
  world.displayedHealth = 800;
  world.health = 700;
  // From 800 toward 700 the bar falls 12 a tick: 800, 788, and so on down to 704. It then stops at
  // 700 instead of going on to 692.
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
TEST_F(DrawHealthBar, DefeatWaitsForTheBarToRunDown) {
  world.displayedHealth = 100;
  world.health = 0;
  // The call that brings the bar from 16 to 4 still leaves play going. The defeat comes on the
  // next call, which also stops the bar at 0 instead of -8.
  EXPECT_EQ(Run(8), (std::vector<int>{88, 76, 64, 52, 40, 28, 16, 4}));
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_TRUE(game.sounds.played.empty());

  EXPECT_EQ(Run(1), std::vector<int>{0});
  EXPECT_EQ(game.CurrentScreen(), Screen::GameOver);
  EXPECT_EQ(world.playing, kFalse);
  EXPECT_EQ(game.sounds.played, std::vector<std::string>{"lose.wav"});
  // The tick of the defeat still draws its bar, of length 0.
  EXPECT_EQ(CallPattern(game.canvas.ops), "W" + Repeat("CL", 7));
  EXPECT_EQ(Strokes(game.canvas.ops)[0].x2, 0.0f);
}

TEST_F(DrawHealthBar, DefeatNeedsBothTheHealthAndTheBarBelowSix) {
  struct Case {
    int16_t shown, health;
    bool defeat;
  };
  // Only cases with both values under 6 end play. A value of 6 on either side holds the defeat
  // off, and 4 shown against 800 health rises to 800 at once.
  for (const Case c :
       {Case{5, 5, true}, Case{6, 3, false}, Case{5, 6, false}, Case{-4, -37, true}, Case{4, 800, false}}) {
    SCOPED_TRACE(::testing::Message() << "shown " << c.shown << " health " << c.health);
    // The screen and the playing flag are reset for each case, since an earlier defeat leaves the
    // game over screen set.
    game.state.screen = Screen::Play;
    world.playing = kTrue;
    world.displayedHealth = c.shown;
    world.health = c.health;
    Run(1);
    EXPECT_EQ(game.CurrentScreen(), c.defeat ? Screen::GameOver : Screen::Play);
  }
}

// Through whole ticks: the defeat ends play, and a retry starts with a full bar.
TEST(HealthBarInPlay, DefeatThenRetryWithAFullBar) {
  HeadlessGame game;
  game.Start();
  // Holding Enter for one tick starts play from the title, and that first tick fills the bar from
  // the start-up 0 to 800.
  game.keyboard.Hold(Key::Enter);
  game.Tick();
  game.keyboard.Release(Key::Enter);
  EXPECT_EQ(game.world.displayedHealth, 800);

  game.world.health = 0;
  game.world.displayedHealth = 5;
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::GameOver);
  EXPECT_EQ(game.world.displayedHealth, 0);
  EXPECT_EQ(game.sounds.played.back(), "lose.wav");

  // The game-over screen draws nothing over its picture.
  game.Tick();
  EXPECT_TRUE(game.canvas.ops.empty());

  game.keyboard.Hold(Key::Enter);
  game.Tick();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_EQ(game.world.displayedHealth, 800);
  EXPECT_EQ(game.world.health, 800);
}

}  // namespace
