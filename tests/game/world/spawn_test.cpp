#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/world/numbers.h"
#include "headless/headless_game.h"

namespace {

struct LevelCounts {
  int level;
  int small, red, blue, yellow, lightBlue, green, black;
};

// The eight levels as the player meets them.
constexpr std::array<LevelCounts, 8> kLevels = {{
    {1, 10, 0, 0, 0, 1, 9, 4},
    {2, 17, 0, 1, 0, 2, 14, 7},
    {3, 25, 1, 1, 1, 3, 19, 10},
    {4, 29, 2, 2, 2, 4, 19, 13},
    {5, 37, 2, 3, 2, 5, 25, 17},
    {6, 43, 3, 4, 3, 5, 28, 19},
    {7, 43, 2, 1, 1, 3, 36, 19},
    {8, 43, 0, 0, 0, 0, 43, 19},
}};

void SpawnAt(HeadlessGame& game, int level) {
  game.world.level = static_cast<int16_t>(level);
  game.form.SpawnLevel();
}

TEST(Spawn, EveryLevelFillsItsSlotsInColourOrder) {
  for (const LevelCounts& row : kLevels) {
    SCOPED_TRACE(row.level);
    HeadlessGame game;
    SpawnAt(game, row.level);
    const WorldState& w = game.world;

    std::vector<int16_t> expectedKinds;
    for (auto [kind, count] : std::array<std::pair<int16_t, int>, 5>{{{kRed, row.red},
                                                                      {kBlue, row.blue},
                                                                      {kYellow, row.yellow},
                                                                      {kLightBlue, row.lightBlue},
                                                                      {kGreen, row.green}}}) {
      expectedKinds.insert(expectedKinds.end(), count, kind);
    }
    expectedKinds.resize(kSmallSlots, kEmpty);
    EXPECT_EQ(std::vector<int16_t>(w.smallKind.begin(), w.smallKind.end()), expectedKinds);
    for (int j = 0; j < kBlackSlots; ++j) EXPECT_EQ(w.blackAlive[j], j < row.black ? 1 : -1) << "black slot " << j;
    EXPECT_EQ(w.greensLeft, row.green);
    EXPECT_EQ(w.hitCooldown, 30);
  }
}

TEST(Spawn, LevelOneAtStartUp) {
  HeadlessGame game;
  game.Start();
  const WorldState& w = game.world;
  EXPECT_EQ(w.smallKind[0], kLightBlue);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(w.smallKind[i], kGreen);
  for (int i = 10; i < kSmallSlots; ++i) EXPECT_EQ(w.smallKind[i], kEmpty);
  for (int j = 0; j < kBlackSlots; ++j) EXPECT_EQ(w.blackAlive[j], j < 4 ? 1 : -1);
  EXPECT_EQ(w.greensLeft, 9);
}

TEST(Spawn, FullLevelsStayWithinTheirRanges) {
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    HeadlessGame game(HeadlessOptions{.firstSeed = seed});
    SpawnAt(game, 6);
    const WorldState& w = game.world;
    for (int i = 0; i < kSmallSlots; ++i) {
      EXPECT_TRUE(w.smallX[i] >= 0 && w.smallX[i] <= 800 && w.smallY[i] >= 0 && w.smallY[i] <= 600);
      EXPECT_TRUE(w.smallSize[i] >= 30 && w.smallSize[i] <= 40);
      EXPECT_TRUE(w.smallSpeedX[i] >= 1 && w.smallSpeedX[i] < 4 && w.smallSpeedY[i] >= 1 && w.smallSpeedY[i] < 4);
    }
    for (int j = 0; j < kBlackSlots; ++j) {
      EXPECT_TRUE(w.blackX[j] >= 0 && w.blackX[j] <= 800 && w.blackY[j] >= 0 && w.blackY[j] <= 600);
      EXPECT_TRUE(w.blackSize[j] >= 40 && w.blackSize[j] <= 55);
      EXPECT_TRUE(w.blackSpeedX[j] >= 2 && w.blackSpeedX[j] < 5 && w.blackSpeedY[j] >= 2 && w.blackSpeedY[j] < 5);
      EXPECT_TRUE(w.blackDirX[j] >= -1 && w.blackDirX[j] <= 1 && w.blackDirY[j] >= -1 && w.blackDirY[j] <= 1);
    }
  }
}

TEST(Spawn, NoSmallOrganismStartsMotionless) {
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    HeadlessGame game(HeadlessOptions{.firstSeed = seed});
    SpawnAt(game, 8);
    for (int i = 0; i < kSmallSlots; ++i) {
      const int16_t dx = game.world.smallDirX[i];
      const int16_t dy = game.world.smallDirY[i];
      ASSERT_TRUE(dx != 0 || dy != 0) << "seed " << seed << " slot " << i;
      ASSERT_TRUE(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1);
    }
  }
}

// The first numbers the generator gives after a re-seed with `seed`.
constexpr int kDraws = 17;
std::array<double, kDraws> DrawsAfterSeed(uint64_t seed) {
  FixedSeeds seeds(seed);
  RandomGenerator reference;
  reference.Randomize(seeds);
  std::array<double, kDraws> r{};
  for (double& value : r) value = reference.Rnd();
  return r;
}

// How many direction pairs of a lone organism come out 0 on both axes before
// one does not: the first pair is draws 3 and 4, the redraws follow the speeds.
int StillPairs(const std::array<double, kDraws>& r) {
  auto still = [&](int at) { return RoundHalfEven(2 * r[at] - 1) == 0 && RoundHalfEven(2 * r[at + 1] - 1) == 0; };
  if (!still(3)) return 0;
  int count = 1;
  for (int at = 7; at + 1 < kDraws && still(at); at += 2) ++count;
  return count;
}

// The first seed whose direction draws stand still exactly `stillPairs` times.
uint64_t SeedWithStillPairs(int stillPairs) {
  for (uint64_t seed = 1;; ++seed) {
    if (StillPairs(DrawsAfterSeed(seed)) == stillPairs) return seed;
  }
}

// The draws of one organism: position, size, directions, speeds, then the
// direction redraws while it would stand still.
TEST(Spawn, SmallOrganismDrawsInTheGameOrder) {
  for (int stillPairs = 1; stillPairs <= 3; ++stillPairs) {
    SCOPED_TRACE(stillPairs);
    const uint64_t seed = SeedWithStillPairs(stillPairs);
    const auto r = DrawsAfterSeed(seed);
    HeadlessGame game(HeadlessOptions{.firstSeed = seed});
    game.form.SpawnOrganisms(30, 40, 1, 0, 0, 0, 0, 0);
    const WorldState& w = game.world;
    EXPECT_EQ(w.smallX[0], RoundHalfEven(800 * r[0]));
    EXPECT_EQ(w.smallY[0], RoundHalfEven(600 * r[1]));
    EXPECT_EQ(w.smallSize[0], RoundHalfEven(10 * r[2] + 30));
    EXPECT_EQ(w.smallSpeedX[0], 3 * r[5] + 1);
    EXPECT_EQ(w.smallSpeedY[0], 3 * r[6] + 1);
    const int moving = 7 + 2 * (stillPairs - 1);
    EXPECT_EQ(w.smallDirX[0], RoundHalfEven(2 * r[moving] - 1));
    EXPECT_EQ(w.smallDirY[0], RoundHalfEven(2 * r[moving + 1] - 1));
  }
}

TEST(Spawn, SmallOrganismStillAfterFourDrawsHeadsRight) {
  HeadlessGame game(HeadlessOptions{.firstSeed = SeedWithStillPairs(4)});
  game.form.SpawnOrganisms(30, 40, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(game.world.smallDirX[0], 1);
  EXPECT_EQ(game.world.smallDirY[0], 0);
}

TEST(Spawn, BlackOrganismRedrawsFiveTimesThenMayStandStill) {
  {
    const uint64_t seed = SeedWithStillPairs(5);
    const auto r = DrawsAfterSeed(seed);
    HeadlessGame game(HeadlessOptions{.firstSeed = seed});
    game.form.SpawnOrganisms(30, 40, 0, 1, 0, 0, 0, 0);
    const WorldState& w = game.world;
    EXPECT_EQ(w.blackX[0], RoundHalfEven(800 * r[0]));
    EXPECT_EQ(w.blackY[0], RoundHalfEven(600 * r[1]));
    EXPECT_EQ(w.blackSize[0], RoundHalfEven(15 * r[2] + 40));
    EXPECT_EQ(w.blackSpeedX[0], 3 * r[5] + 2);
    EXPECT_EQ(w.blackSpeedY[0], 3 * r[6] + 2);
    EXPECT_EQ(w.blackDirX[0], RoundHalfEven(2 * r[15] - 1));
    EXPECT_EQ(w.blackDirY[0], RoundHalfEven(2 * r[16] - 1));
    EXPECT_EQ(w.blackAlive[0], 1);
  }
  {
    HeadlessGame game(HeadlessOptions{.firstSeed = SeedWithStillPairs(6)});
    game.form.SpawnOrganisms(30, 40, 0, 1, 0, 0, 0, 0);
    EXPECT_EQ(game.world.blackDirX[0], 0);
    EXPECT_EQ(game.world.blackDirY[0], 0);
  }
}

TEST(Spawn, SameSeedSameSpawn) {
  HeadlessGame first(HeadlessOptions{.firstSeed = 77});
  HeadlessGame second(HeadlessOptions{.firstSeed = 77});
  SpawnAt(first, 7);
  SpawnAt(second, 7);
  EXPECT_EQ(first.world.smallX, second.world.smallX);
  EXPECT_EQ(first.world.smallY, second.world.smallY);
  EXPECT_EQ(first.world.smallSize, second.world.smallSize);
  EXPECT_EQ(first.world.smallDirX, second.world.smallDirX);
  EXPECT_EQ(first.world.smallSpeedY, second.world.smallSpeedY);
  EXPECT_EQ(first.world.blackX, second.world.blackX);
  EXPECT_EQ(first.world.blackSize, second.world.blackSize);
  EXPECT_EQ(first.world.blackDirY, second.world.blackDirY);
  EXPECT_EQ(first.world.blackSpeedX, second.world.blackSpeedX);

  // A new spawn re-seeds, so it scatters the organisms afresh.
  SpawnAt(second, 7);
  EXPECT_NE(first.world.smallX, second.world.smallX);
}

TEST(Spawn, FreesEverySwallowedSlot) {
  HeadlessGame game;
  game.world.swallowedKind = {1, 6, 3, -1};
  game.world.swallowedX = {10, 20, 30, 40};
  game.world.swallowedSize = {30, 12, 7, 0};
  SpawnAt(game, 2);
  EXPECT_EQ(game.world.swallowedKind, (std::array<int16_t, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(game.world.swallowedX, (std::array<int16_t, 4>{}));
  EXPECT_EQ(game.world.swallowedY, (std::array<int16_t, 4>{}));
  EXPECT_EQ(game.world.swallowedSize, (std::array<int16_t, 4>{}));
}

TEST(Spawn, ALevelOffTheTableSpawnsNothing) {
  for (int level : {0, 9, -1}) {
    HeadlessGame game;
    SpawnAt(game, 3);
    const WorldState before = game.world;
    game.world.hitCooldown = 4;
    SpawnAt(game, level);
    EXPECT_EQ(game.world.smallKind, before.smallKind);
    EXPECT_EQ(game.world.smallX, before.smallX);
    EXPECT_EQ(game.world.blackAlive, before.blackAlive);
    EXPECT_EQ(game.world.greensLeft, before.greensLeft);
    EXPECT_EQ(game.world.hitCooldown, 4);
  }
}

}  // namespace
