#include <gtest/gtest.h>

#include <cmath>

#include "headless/headless_game.h"

namespace {

class SetUpLevel : public ::testing::Test {
 protected:
  SetUpLevel() { game.Start(); }

  HeadlessGame game;
  WorldState& world = game.world;
};

TEST_F(SetUpLevel, PutsTheBlobAndItsTimersIntoTheirStartingState) {
  world.crawlBoost = 7.0;
  world.eatTimer = 12;
  world.speedTicks = 300;
  world.shieldTicks = 20;
  world.powerTicks = 5;
  world.hitCooldown = 0;
  world.screenDelay = 9;
  world.health = -40;
  world.squishCount = 1;
  world.leadPoint = 30;
  world.previousDirection = 4;
  world.lastDirection = 5;
  world.reaching = kFalse;
  world.blobX = 12;
  world.blobY = 590;
  world.ringBulge.fill(7.5f);
  world.wobblePoint = 33;
  world.wobbleTimer = 1;
  world.level = 6;

  game.form.SetUpLevel();

  EXPECT_EQ(world.crawlBoost, 0.0);
  EXPECT_EQ(world.eatTimer, 0);
  EXPECT_EQ(world.speedTicks, 0);
  EXPECT_EQ(world.shieldTicks, 0);
  EXPECT_EQ(world.powerTicks, 0);
  EXPECT_EQ(world.hitCooldown, 30);
  EXPECT_EQ(world.screenDelay, 0);
  EXPECT_EQ(world.health, 800);
  EXPECT_EQ(world.squishCount, 0);
  EXPECT_EQ(world.leadPoint, -1);
  EXPECT_EQ(world.previousDirection, -1);
  EXPECT_EQ(world.lastDirection, -1);
  EXPECT_EQ(world.reaching, kTrue);
  EXPECT_EQ(world.directionPoint, (std::array<int16_t, 8>{0, 10, 20, 30, 40, 50, 60, 70}));
  EXPECT_EQ(world.blobX, 400);
  EXPECT_EQ(world.blobY, 300);
  EXPECT_EQ(world.blobRadius, 50);
  EXPECT_EQ(world.wobblePoint, 0);
  EXPECT_EQ(world.wobbleTimer, 0);
  EXPECT_EQ(world.level, 6) << "the level is not set-up's business";
  for (int i = 0; i < kRingPoints; ++i) {
    EXPECT_EQ(world.ringBulge[i], 0.0f);
    EXPECT_EQ(world.ringAngle[i], 4.5f * i);
  }
  EXPECT_EQ(world.ringAngle[79], 355.5f);
}

TEST_F(SetUpLevel, DrawsEachPointsRadiusThenItsRestFromAFreshSeed) {
  // Peek at the seed the set-up will take: the one after this.
  const uint64_t seed = game.seeds.NextSeed() + 1;
  game.form.SetUpLevel();

  FixedSeeds sameSeed(seed);
  RandomGenerator draws;
  draws.Randomize(sameSeed);
  for (int i = 0; i < kRingPoints; ++i) {
    EXPECT_EQ(world.ringRadius[i], std::nearbyint(2 * draws.Rnd() + 50)) << i;
    EXPECT_EQ(world.restRadius[i], std::nearbyint(2 * draws.Rnd() + 50)) << i;
    EXPECT_GE(world.ringRadius[i], 50);
    EXPECT_LE(world.ringRadius[i], 52);
  }
}

TEST_F(SetUpLevel, TwiceInARowGivesTheSameFixedValuesAndNewRadii) {
  game.form.SetUpLevel();
  const WorldState first = world;
  game.form.SetUpLevel();
  EXPECT_NE(world.ringRadius, first.ringRadius);
  EXPECT_NE(world.restRadius, first.restRadius);
  EXPECT_EQ(world.blobX, first.blobX);
  EXPECT_EQ(world.health, first.health);
  EXPECT_EQ(world.ringAngle, first.ringAngle);
}

TEST_F(SetUpLevel, StartingALevelLeavesTheGraceAfterTheSpawnToo) {
  game.keyboard.Hold(Key::Enter);
  game.form.ReadControls();
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
  EXPECT_EQ(world.hitCooldown, 30);
  EXPECT_EQ(world.playing, kTrue);
}

}  // namespace
