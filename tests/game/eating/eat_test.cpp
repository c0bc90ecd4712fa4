#include <gtest/gtest.h>

#include "game/eating/outline.h"
#include "tests/support/blob_field.h"

namespace {

// Pad buttons of the harness's map (1, 2, 4, ... in diagram order).
constexpr uint32_t kUpRight = 2;
constexpr uint32_t kDownRight = 8;
constexpr uint32_t kEatRight = kUpRight | kDownRight;

using Eat = BlobField;

TEST_F(Eat, ATypicalEatFromRestLastsTwentyTicksAndMovesNinetyFivePixels) {
  struct Step {
    int16_t eatTimer;
    int16_t mouth;
    int16_t blobX;
  };
  const Step steps[] = {
      // Gathering, pair held: the mouth sinks 4 a tick, the blob creeps 8 / 2.5.
      {1, 47, 403},
      {2, 43, 406},
      {3, 39, 409},
      {4, 35, 412},
      {5, 31, 415},
      // Opening by itself: 8 / 1.5 a tick, the mouth through the centre.
      {6, 27, 420},
      {7, 23, 425},
      {8, 19, 430},
      {9, 15, 435},
      {10, 11, 440},
      {11, 7, 445},
      {12, 3, 450},
      {13, -1, 455},
      // Fully open: the jump to the lunge.
      {26, -1, 455},
      // Lunge, the whole step a tick; the mouth snaps shut from 29 on.
      {27, -1, 463},
      {28, -1, 471},
      {29, 17, 479},
      {30, 35, 487},
      {31, 53, 495},
      // Swallow, and the eat is over.
      {0, 53, 495},
  };
  game.controls.pad.buttons = kEatRight;  // held all through: no steering, no second eat
  int tick = 0;
  for (const Step& step : steps) {
    game.Tick();
    ++tick;
    EXPECT_EQ(world.eatTimer, step.eatTimer) << "tick " << tick;
    EXPECT_EQ(world.ringRadius[0], step.mouth) << "tick " << tick;
    EXPECT_EQ(world.blobX, step.blobX) << "tick " << tick;
    EXPECT_EQ(world.blobY, 300) << "tick " << tick;
    if (tick > 5) {
      EXPECT_EQ(world.directionCount, 0) << "tick " << tick;
    }
  }
  EXPECT_EQ(world.eatDirection, 0);
  EXPECT_EQ(world.moveX, 8);
  EXPECT_EQ(world.moveY, 0);
  EXPECT_EQ(game.sounds.played, SoundList{SoundEffect::Squish2});

  game.Tick();  // the pair is still held: the next eat begins
  EXPECT_EQ(world.eatTimer, 1);
}

TEST_F(Eat, TheLungeOpensTheLipsAndTheSwallowClosesThemToRest) {
  game.controls.pad.buttons = kEatRight;
  game.Tick(15);  // eatTimer 27, mouth at -1
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(world.ringRadius[k], -1 + 2 * k) << k;
    EXPECT_EQ(world.ringRadius[80 - k], -1 + 2 * k) << k;
  }
  game.Tick(5);  // the swallow
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(world.ringRadius[k], kRest) << k;
    EXPECT_EQ(world.ringRadius[80 - k], kRest) << k;
  }
}

TEST_F(Eat, EachPairEatsTowardTheDirectionBetweenItsTwo) {
  struct Case {
    Control a;
    Control b;
    int16_t eatDirection;
    int mouth;
    int dx;
    int dy;
  };
  // Two direction controls held together are a pair, just like a pad pair.
  const Case cases[] = {
      {Control::UpLeft, Control::UpRight, 6, 60, 0, -3},    {Control::Up, Control::Right, 7, 70, 2, -2},
      {Control::UpRight, Control::DownRight, 0, 0, 3, 0},   {Control::Right, Control::Down, 1, 10, 2, 2},
      {Control::DownRight, Control::DownLeft, 2, 20, 0, 3}, {Control::Down, Control::Left, 3, 30, -2, 2},
      {Control::DownLeft, Control::UpLeft, 4, 40, -3, 0},   {Control::Left, Control::Up, 5, 50, -2, -2},
  };
  for (const Case& c : cases) {
    world.blobX = 400;
    world.blobY = 300;
    world.eatTimer = 0;
    world.ringRadius.fill(kRest);
    HoldOnly({c.a, c.b});
    game.Tick();
    EXPECT_EQ(world.eatDirection, c.eatDirection);
    EXPECT_EQ(world.eatTimer, 1);
    EXPECT_EQ(world.ringRadius[c.mouth], kRest - 4) << c.mouth;
    EXPECT_EQ(world.blobX, 400 + c.dx) << c.mouth;
    EXPECT_EQ(world.blobY, 300 + c.dy) << c.mouth;
  }
}

TEST_F(Eat, TwoDirectionsThatAreNoPairGiveNoEatAndLeaveTheOutlineAlone) {
  const std::pair<Control, Control> cases[] = {{Control::Up, Control::Down},
                                               {Control::Left, Control::Right},
                                               {Control::Up, Control::UpRight},
                                               {Control::Right, Control::DownRight}};
  world.ringRadius[35] = 70;
  for (const auto& [a, b] : cases) {
    HoldOnly({a, b});
    game.Tick();
    EXPECT_EQ(world.directionCount, 2);
    EXPECT_EQ(world.eatDirection, -1);
    EXPECT_EQ(world.eatTimer, 0);
    EXPECT_EQ(world.blobX, 400);
    EXPECT_EQ(world.blobY, 300);
    EXPECT_EQ(world.ringRadius[35], 70);
  }
}

TEST_F(Eat, ReleasingThePairKeepsTheHalfOpenMouthAndHoldingItAgainCommits) {
  game.controls.pad.buttons = kEatRight;
  game.Tick(3);
  game.controls.pad.buttons = 0;
  game.Tick(10);
  EXPECT_EQ(world.eatTimer, 3);
  EXPECT_EQ(world.ringRadius[0], 39);
  EXPECT_EQ(world.blobX, 409);

  game.controls.Hold(Control::Up);  // a non-pair puts the eat direction aside
  game.controls.Hold(Control::Down);
  game.Tick();
  EXPECT_EQ(world.eatDirection, -1);
  EXPECT_EQ(world.eatTimer, 3);
  game.controls = {};

  game.controls.pad.buttons = kEatRight;
  game.Tick(2);
  EXPECT_EQ(world.eatTimer, 5);
  game.controls.pad.buttons = 0;
  game.Tick(15);  // runs on by itself to the swallow
  EXPECT_EQ(world.eatTimer, 0);
  EXPECT_EQ(world.blobX, 495);
}

TEST_F(Eat, AnEatAgainstTheEdgeStopsAtTheEdge) {
  world.blobX = 780;
  game.controls.pad.buttons = kEatRight;
  game.Tick(20);
  EXPECT_EQ(world.eatTimer, 0);
  EXPECT_EQ(world.blobX, 800);
}

TEST_F(Eat, TheSwallowComesOnTheLastTickOfTheEat) {
  world.greensLeft = 2;
  PlaceStillGreen(495, 300);
  world.smallDirX[0] = 0;
  world.smallDirY[0] = 0;
  game.controls.pad.buttons = kEatRight;
  game.Tick(19);
  EXPECT_EQ(world.smallKind[0], kGreen);
  game.Tick();
  EXPECT_EQ(world.smallKind[0], kEmpty);
  EXPECT_EQ(world.greensLeft, 1);
}

TEST_F(Eat, GatheringRelaxesOutsideSevenPointsOfTheMouthAndOpeningOutsideThirteen) {
  world.ringRadius.fill(kRest + 8);
  game.controls.pad.buttons = kEatRight;
  game.Tick();
  for (int i = 8; i <= 72; ++i) EXPECT_EQ(world.ringRadius[i], kRest + 4) << i;

  world.ringRadius.fill(kRest + 8);
  world.eatTimer = 5;
  game.controls.pad.buttons = 0;
  game.Tick();
  for (int i = 14; i <= 66; ++i) EXPECT_EQ(world.ringRadius[i], kRest + 4) << i;
  for (const int i : {1, 7, 13, 67, 73, 79}) {
    EXPECT_GE(world.ringRadius[i], kRest) << i;
    EXPECT_LE(world.ringRadius[i], kRest + 2) << i;
  }
}

TEST(RelaxOutside, RelaxesBothSidesOfTheWindowWithoutWrappingRoundTheRing) {
  struct Case {
    int centre;
    int halfWidth;
    int from1, to1, from2, to2;  // the points relaxed; a range may be empty
  };
  const Case cases[] = {
      {0, 7, 8, 72, 1, 0},      // gathering an eat to the right
      {0, 13, 14, 66, 1, 0},    // the rest of that eat
      {0, 6, 7, 73, 1, 0},      // crawling right
      {40, 6, 0, 33, 47, 79},   // crawling left
      {10, 13, 0, -4, 24, 79},  // 77 .. 79, in the mouth, are relaxed too
      {70, 13, 0, 56, 84, 79},  // so are 0 .. 3
  };
  for (const Case& c : cases) {
    WorldState world{};
    world.restRadius.fill(51);
    world.ringRadius.fill(59);
    RelaxOutside(world, c.centre, c.halfWidth);
    for (int i = 0; i < kRingPoints; ++i) {
      const bool relaxed = (i >= c.from1 && i <= c.to1) || (i >= c.from2 && i <= c.to2);
      EXPECT_EQ(world.ringRadius[i], relaxed ? 55 : 59) << "centre " << c.centre << " point " << i;
    }
  }
}

TEST(RelaxOutside, APointComesFourNearerRestAndOneToThreeAboveItStays) {
  const std::pair<int16_t, int16_t> cases[] = {{59, 55}, {55, 51}, {54, 54}, {52, 52}, {51, 51}, {47, 51}, {45, 49}};
  for (const auto& [before, after] : cases) {
    WorldState world{};
    world.restRadius.fill(51);
    world.ringRadius.fill(before);
    RelaxOutside(world, 40, 6);
    EXPECT_EQ(world.ringRadius[0], after) << before;
  }
}

}  // namespace
