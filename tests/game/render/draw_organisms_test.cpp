#include <gtest/gtest.h>

#include <array>

#include "tests/game/render/canvas_calls.h"
#include "tests/support/organism_field.h"

namespace {

class DrawOrganisms : public OrganismField {
 protected:
  std::vector<Stroke> Draw() {
    game.canvas.ops.clear();
    game.form.DrawOrganisms();
    return Strokes(game.canvas.ops);
  }
};

using Ball = std::array<Color, 5>;

void ExpectBall(const std::vector<Stroke>& strokes, size_t first, const Ball& colours, int16_t size, float x, float y) {
  const std::array<int, 5> widths = {size + 5, size + 3, size, size - 5, size - 10};
  ASSERT_GE(strokes.size(), first + 5);
  for (size_t disc = 0; disc < 5; ++disc) {
    const Stroke& s = strokes[first + disc];
    EXPECT_EQ(s.color, colours[disc]) << "disc " << disc + 1;
    EXPECT_EQ(s.width, widths[disc]) << "disc " << disc + 1;
    EXPECT_EQ(s.x1, x);
    EXPECT_EQ(s.y1, y);
  }
}

TEST_F(DrawOrganisms, SmallOrganismsAreBallsOfTheirColour) {
  struct Case {
    int16_t kind;
    Ball colours;
  };
  const std::array<Case, 5> cases = {{
      {kGreen, {{{44, 140, 44}, {44, 160, 44}, {44, 180, 44}, {44, 190, 44}, {44, 225, 44}}}},
      {kRed, {{{140, 44, 44}, {160, 44, 44}, {180, 44, 44}, {190, 44, 44}, {225, 44, 44}}}},
      {kBlue, {{{44, 44, 140}, {44, 44, 160}, {44, 44, 180}, {44, 44, 190}, {44, 44, 225}}}},
      {kYellow, {{{140, 140, 44}, {160, 160, 44}, {180, 180, 44}, {190, 190, 44}, {225, 255, 44}}}},
      {kLightBlue, {{{44, 140, 140}, {44, 160, 160}, {44, 180, 180}, {44, 190, 190}, {44, 255, 255}}}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    PlaceSmall(12, c.kind, 123, 456, 30);
    const auto strokes = Draw();
    EXPECT_EQ(CallPattern(game.canvas.ops), Repeat("CWP", 5));
    ExpectBall(strokes, 0, c.colours, 30, 123, 456);
  }
}

TEST_F(DrawOrganisms, BlackOrganismsPaleAndBlinkWithThePower) {
  const Ball dark = {{{100, 100, 100}, {80, 80, 80}, {60, 60, 60}, {30, 30, 30}, {0, 0, 0}}};
  const Ball pale = {{{135, 135, 135}, {155, 155, 155}, {175, 175, 175}, {205, 205, 205}, {255, 255, 255}}};
  const Ball blink = {{{80, 80, 80}, {110, 110, 110}, {130, 130, 130}, {150, 150, 150}, {255, 255, 255}}};
  const Color grey = {180, 180, 180};
  auto withCore = [](Ball ball, Color core) {
    ball[4] = core;
    return ball;
  };
  struct Case {
    int16_t powerTicks;
    int slot;
    Ball colours;
  };
  const std::array<Case, 9> cases = {{
      {0, 0, dark},
      {0, 1, dark},
      {39, 0, withCore(blink, grey)},
      {39, 1, blink},
      {38, 0, pale},
      {38, 1, withCore(pale, grey)},
      {40, 1, pale},
      {41, 0, pale},
      {1, 2, withCore(blink, grey)},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "power " << c.powerTicks << " slot " << c.slot);
    world.blackAlive.fill(kEmpty);
    world.powerTicks = c.powerTicks;
    PlaceBlack(c.slot, 640, 20, 45);
    ExpectBall(Draw(), 0, c.colours, 45, 640, 20);
  }
}

// Later slots paint over earlier ones, and every black organism over every small one.
TEST_F(DrawOrganisms, SlotOrderLayersTheBalls) {
  PlaceSmall(5, kRed, 50, 60, 35);
  PlaceSmall(0, kGreen, 10, 20, 31);
  PlaceSmall(2, kEmpty, 300, 300, 30);  // emptied slots keep their old values
  PlaceSmall(3, kBlack, 300, 300, 30);  // no small organism of this kind
  PlaceBlack(3, 70, 80, 44);
  PlaceBlack(0, 30, 40, 50);
  PlaceBlack(1, 300, 300, 50);
  world.blackAlive[1] = kEmpty;

  const auto strokes = Draw();
  EXPECT_EQ(CallPattern(game.canvas.ops), Repeat("CWP", 20));
  const std::array<std::pair<float, int16_t>, 4> ballsInOrder = {{{10, 31}, {50, 35}, {30, 50}, {70, 44}}};
  for (size_t ball = 0; ball < ballsInOrder.size(); ++ball) {
    EXPECT_EQ(strokes[ball * 5].x1, ballsInOrder[ball].first);
    EXPECT_EQ(strokes[ball * 5].width, ballsInOrder[ball].second + 5);
  }
}

TEST_F(DrawOrganisms, AnEmptyFieldDrawsNothing) { EXPECT_TRUE(Draw().empty()); }

}  // namespace
