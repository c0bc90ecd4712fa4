/*
 * Drives the blob's crawl through whole ticks of the BlobField harness, with direction controls
 * held, and checks the ring of radii that makes its outline, the lead point, the centre and the
 * squish sounds. A crawl alternates a reach, in which the lead point's radius grows and the centre
 * creeps, with a pull, in which the radius shrinks and the centre jumps on. The fixture's world
 * carries over from case to case within a test, so loops reset the fields each case depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/blob_field.h"

namespace {

using Crawl = BlobField;

// The first arm of 57 is kRest plus the reach's 6, so kRest is 51 and a reach turns into a pull
// past 101, fifty above rest. Tick 9 does both: it reaches to 105 and moves 3, then pulls to 97
// and moves 10 more, 424 to 437; tick 12 pulls to 73 and hands back to a reach.
TEST_F(Crawl, FromRestReachesNineTicksThenPullsThreeAndReachesAgain) {
  struct Step {
    int16_t arm;
    bool reaching;
    int16_t blobX;
  };
  // Reach: +6 a tick and 3 pixels to the right; on the 9th tick 105 passes
  // 101 and the pull starts at once: -8 a tick and 10 pixels.
  const Step steps[] = {
      {57, true, 403},  {63, true, 406}, {69, true, 409}, {75, true, 412},  {81, true, 415},
      {87, true, 418},  {93, true, 421}, {99, true, 424}, {97, false, 437}, {89, false, 447},
      {81, false, 457}, {73, true, 467}, {79, true, 470},
  };
  game.controls.Hold(Control::Right);
  int tick = 0;
  for (const Step& step : steps) {
    game.Tick();
    ++tick;
    EXPECT_EQ(world.ringRadius[0], step.arm) << "tick " << tick;
    EXPECT_EQ(world.reaching, step.reaching) << "tick " << tick;
    EXPECT_EQ(world.blobX, step.blobX) << "tick " << tick;
    EXPECT_EQ(world.blobY, 300) << "tick " << tick;
  }
}

TEST_F(Crawl, TheArmsSidesFallNinePerPointButNeverBelowRest) {
  game.controls.Hold(Control::Right);
  game.Tick(8);  // arm 99
  // At arm 99 the points k away on either side fall to 99 - 9k: 90, 81, 72, 63, 54.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(world.ringRadius[k], 99 - 9 * k) << k;
    EXPECT_EQ(world.ringRadius[80 - k], 99 - 9 * k) << k;
  }
  // Six points away 99 - 54 = 45 would be below rest, so the side stays from kRest to two above
  // it.
  for (const int side : {6, 74}) {
    EXPECT_GE(world.ringRadius[side], kRest);
    EXPECT_LE(world.ringRadius[side], kRest + 2);
  }
}

TEST_F(Crawl, EachDirectionReachesFromItsOwnPointAndStepsByAThirdAndAHalf) {
  struct Case {
    Control direction;
    int lead;
    int dx;
    int dy;
  };
  // Lead points lie ten apart round the 80-point ring, 0 for Right, 20 for Down, 60 for Up; a
  // straight step is 3 pixels, a diagonal one 2 on each axis.
  const Case cases[] = {
      {Control::Up, 60, 0, -3},       {Control::UpRight, 70, 2, -2}, {Control::Right, 0, 3, 0},
      {Control::DownRight, 10, 2, 2}, {Control::Down, 20, 0, 3},     {Control::DownLeft, 30, -2, 2},
      {Control::Left, 40, -3, 0},     {Control::UpLeft, 50, -2, -2},
  };
  for (const Case& c : cases) {
    world.blobX = 400;
    world.blobY = 300;
    world.ringRadius.fill(kRest);
    world.reaching = true;
    HoldOnly({c.direction});
    game.Tick();
    EXPECT_EQ(world.leadPoint, c.lead);
    EXPECT_EQ(world.ringRadius[c.lead], kRest + 6) << c.lead;
    EXPECT_EQ(world.blobX, 400 + c.dx) << c.lead;
    EXPECT_EQ(world.blobY, 300 + c.dy) << c.lead;
  }
}

TEST_F(Crawl, TheCentreStaysOnTheFieldAtEveryEdge) {
  struct Case {
    Control direction;
    int16_t x;
    int16_t y;
  };
  const Case cases[] = {
      {Control::Right, 800, 300}, {Control::Left, 0, 300},     {Control::Up, 400, 0},   {Control::Down, 400, 600},
      {Control::UpRight, 800, 0}, {Control::DownLeft, 0, 600}, {Control::UpLeft, 0, 0}, {Control::DownRight, 800, 600},
  };
  for (const Case& c : cases) {
    world.blobX = 400;
    world.blobY = 300;
    HoldOnly({c.direction});
    for (int tick = 0; tick < 400; ++tick) {
      game.Tick();
      ASSERT_TRUE(world.blobX >= 0 && world.blobX <= 800 && world.blobY >= 0 && world.blobY <= 600)
          << world.blobX << "," << world.blobY;
    }
    EXPECT_EQ(world.blobX, c.x);
    EXPECT_EQ(world.blobY, c.y);
  }
}

TEST_F(Crawl, TheSpeedPowerUpLengthensEachReach) {
  struct Case {
    int16_t speedTicks;
    int growth;
  };
  // 16 extra from 40 on; below that a fifth of the ticks left, rounded with the arm.
  const Case cases[] = {{200, 22}, {40, 22}, {39, 14}, {12, 8}, {2, 6}, {0, 6}};
  // Under 40 ticks: 39 / 5 = 7.8 rounds to 8, growth 14; 12 / 5 = 2.4 gives 2, growth 8; 2 / 5 =
  // 0.4 adds nothing, leaving the plain 6.
  for (const Case& c : cases) {
    world.ringRadius.fill(kRest);
    world.reaching = true;
    world.speedTicks = c.speedTicks;
    game.controls.Hold(Control::Right);
    game.Tick();
    EXPECT_EQ(world.ringRadius[0], kRest + c.growth) << c.speedTicks;
  }
}

TEST_F(Crawl, SquishesAlternateOncePerReachAndOneThatFallsWhileASoundHoldsIsLost) {
  game.controls.Hold(Control::Right);
  game.Tick(26);  // reaches complete on ticks 9, 17 and 26
  EXPECT_EQ(game.sounds.played, (SoundList{SoundEffect::Squish0, SoundEffect::Squish1, SoundEffect::Squish0}));

  game.sounds.played.clear();
  world.ringRadius.fill(kRest);
  world.reaching = true;
  world.squishCount = 0;
  world.soundHoldTicks = 10;  // still 2 when the first reach completes
  // The first reach completes on tick 9 while the hold is still running, so its squish is dropped;
  // only the second, on tick 17, sounds, as Squish0 with squishCount 1, so the dropped one does
  // not advance the alternation.
  game.Tick(17);
  EXPECT_EQ(game.sounds.played, SoundList{SoundEffect::Squish0});
  EXPECT_EQ(world.squishCount, 1);
}

TEST_F(Crawl, ReleasingFreezesTheCycleAndHoldingAgainResumesIt) {
  game.controls.Hold(Control::Right);
  game.Tick(5);
  ASSERT_EQ(world.ringRadius[0], 81);
  const auto outline = world.ringRadius;

  game.controls = {};
  game.Tick(30);
  EXPECT_EQ(world.ringRadius, outline);
  EXPECT_EQ(world.blobX, 415);

  // 415 is where the fifth reaching tick left the blob; the sixth now gives the first test's row
  // six, 87 and 418, so the cycle resumes where it stopped.
  game.controls.Hold(Control::Right);
  game.Tick();
  EXPECT_EQ(world.ringRadius[0], 87);
  EXPECT_EQ(world.blobX, 418);
}

TEST_F(Crawl, ChangingDirectionStartsANewReach) {
  game.controls.Hold(Control::Right);
  game.Tick(10);
  ASSERT_FALSE(world.reaching);

  HoldOnly({Control::Left});
  game.Tick();
  EXPECT_TRUE(world.reaching);
  EXPECT_EQ(world.leadPoint, 40);
  EXPECT_EQ(world.ringRadius[40], kRest + 6);
  EXPECT_EQ(world.blobX, 447 - 3);
}

TEST_F(Crawl, SwitchingDirectionsEveryTickUnderSpeedNeverStretchesAnArmPastItsReach) {
  // Each switch starts a new reach from the arm left behind, which the other
  // direction's tick relaxes by only 4: the arm must stop growing once it is
  // longer than the blob's radius, whatever the boost.
  world.speedTicks = 600;
  int16_t longest = 0;
  for (int tick = 0; tick < 200; ++tick) {
    HoldOnly({tick % 2 == 0 ? Control::Right : Control::Up});
    game.Tick();
    longest = std::max({longest, world.ringRadius[0], world.ringRadius[60]});
  }
  // 22 is the most a reach grows under speed, and 50 the height above rest at which a reach
  // becomes a pull.
  EXPECT_LE(longest, kRest + 50 + 22);
}

TEST_F(Crawl, ThreeDirectionsMoveNothingButRelaxAroundTheLastLeadPointAndShimmer) {
  world.ringRadius[20] = 70;  // in the window around the lead point: left alone
  world.ringRadius[60] = 70;  // outside it: relaxed
  game.controls.Hold(Control::Up);
  game.controls.Hold(Control::Right);
  game.controls.Hold(Control::Down);
  game.Tick();
  // Three directions give no move and no eat, and leadPoint stays 20; point 60, outside its
  // window, relaxes 4 toward rest, 70 to 66.
  EXPECT_EQ(world.directionCount, 3);
  EXPECT_EQ(world.leadPoint, 20);
  EXPECT_EQ(world.blobX, 400);
  EXPECT_EQ(world.blobY, 300);
  EXPECT_EQ(world.ringRadius[20], 70);
  EXPECT_EQ(world.ringRadius[60], 66);
  EXPECT_EQ(world.eatTimer, 0);
}

TEST_F(Crawl, HeldDirectionsReRollEveryBulgeBelowTwo) {
  world.ringBulge.fill(9.0f);
  world.wobbleTimer = 0;
  world.wobblePoint = 40;
  game.controls.Hold(Control::Right);
  // Only these two stages run, ReadControls first so DriveBlob sees Right held; every bulge set to
  // 9 must come back below 2.
  game.rules().ReadControls();
  game.rules().DriveBlob();
  for (int i = 0; i < kRingPoints; ++i) {
    EXPECT_GE(world.ringBulge[i], 0.0f) << i;
    EXPECT_LT(world.ringBulge[i], 2.0f) << i;
  }
}

}  // namespace
