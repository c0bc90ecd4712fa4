#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/world/health.h"
#include "game/world/level_table.h"
#include "game/world/numbers.h"
#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

namespace {

void SpawnAt(HeadlessGame& game, int level) {
  game.world.level = static_cast<int16_t>(level);
  game.rules().SpawnLevel();
}

// What a spawn of `row` leaves: its small organisms in the first slots, red
// first, then blue, yellow and light blue as the row counts them, the rest
// green, and its black organisms in the first black slots; every other slot
// empty, and the grace before black organisms hurt.
void ExpectSpawnOf(const LevelRow& row, const WorldState& w) {
  std::vector<int16_t> kinds;
  for (const auto& [kind, count] : std::array<std::pair<int16_t, int>, 4>{{{kRed, row.redCount},
                                                                           {kBlue, row.blueCount},
                                                                           {kYellow, row.yellowCount},
                                                                           {kLightBlue, row.lightBlueCount}}}) {
    kinds.insert(kinds.end(), count, kind);
  }
  const int greens = row.smallCount - static_cast<int>(kinds.size());
  ASSERT_GE(greens, 0);
  kinds.insert(kinds.end(), greens, kGreen);
  kinds.resize(kSmallSlots, kEmpty);
  EXPECT_EQ(std::vector<int16_t>(w.smallKind.begin(), w.smallKind.end()), kinds);
  EXPECT_EQ(w.greensLeft, greens);
  for (int j = 0; j < kBlackSlots; ++j) {
    EXPECT_EQ(w.blackAlive[j], j < row.blackCount ? kPresent : int16_t{kEmpty}) << "black slot " << j;
  }
  EXPECT_EQ(w.hitCooldown, kHitGraceTicks);
}

// Every living organism on the field, of the row's sizes, moving at its speeds.
void ExpectWithinRanges(const LevelRow& row, const WorldState& w) {
  for (int i = 0; i < row.smallCount; ++i) {
    EXPECT_TRUE(w.smallX[i] >= 0 && w.smallX[i] <= 800 && w.smallY[i] >= 0 && w.smallY[i] <= 600);
    EXPECT_TRUE(w.smallSize[i] >= row.smallBaseSize && w.smallSize[i] <= row.smallBaseSize + 10);
    EXPECT_TRUE(w.smallSpeedX[i] >= 1 && w.smallSpeedX[i] < 4 && w.smallSpeedY[i] >= 1 && w.smallSpeedY[i] < 4);
    // No small organism starts motionless.
    EXPECT_TRUE(w.smallDirX[i] != 0 || w.smallDirY[i] != 0) << "small slot " << i;
    EXPECT_TRUE(w.smallDirX[i] >= -1 && w.smallDirX[i] <= 1 && w.smallDirY[i] >= -1 && w.smallDirY[i] <= 1);
  }
  for (int j = 0; j < row.blackCount; ++j) {
    EXPECT_TRUE(w.blackX[j] >= 0 && w.blackX[j] <= 800 && w.blackY[j] >= 0 && w.blackY[j] <= 600);
    EXPECT_TRUE(w.blackSize[j] >= row.blackBaseSize && w.blackSize[j] <= row.blackBaseSize + 15);
    EXPECT_TRUE(w.blackSpeedX[j] >= 2 && w.blackSpeedX[j] < 5 && w.blackSpeedY[j] >= 2 && w.blackSpeedY[j] < 5);
    EXPECT_TRUE(w.blackDirX[j] >= -1 && w.blackDirX[j] <= 1 && w.blackDirY[j] >= -1 && w.blackDirY[j] <= 1);
  }
}

TEST(Spawn, EveryLevelSpawnsWhatItsRowCounts) {
  for (int level = 1; level <= kLastLevel; ++level) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const LevelRow& row = kLevelTable[level - 1];
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed);
      HeadlessGame game(HeadlessOptions{.firstSeed = seed});
      SpawnAt(game, level);
      ExpectSpawnOf(row, game.world);
      ExpectWithinRanges(row, game.world);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// The row alone decides: sizes, counts and colours of a level of one's own.
TEST(Spawn, ARowOfItsOwnSpawnsWhatItCounts) {
  const LevelRow rows[] = {
      // base sizes, small, black, red, blue, yellow, light blue
      {12, 70, 43, 19, 10, 10, 10, 13},
      {50, 20, 3, 0, 0, 2, 0, 0},
      {30, 40, 0, 0, 0, 0, 0, 0},
  };
  for (const LevelRow& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.smallCount << " small, " << row.blackCount << " black");
    HeadlessGame game;
    game.rules().SpawnOrganisms(row);
    ExpectSpawnOf(row, game.world);
    ExpectWithinRanges(row, game.world);
  }
}

// Start-up spawns the first level behind the title.
TEST(Spawn, TheFirstLevelAtStartUp) {
  HeadlessGame game;
  game.Start();
  ExpectSpawnOf(kLevelTable[0], game.world);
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

// One small organism, or one black one, of the usual base sizes.
constexpr LevelRow kOneSmall = {30, 40, 1, 0, 0, 0, 0, 0};
constexpr LevelRow kOneBlack = {30, 40, 0, 1, 0, 0, 0, 0};

// The draws of one organism: position, size, directions, speeds, then the
// direction redraws while it would stand still.
TEST(Spawn, SmallOrganismDrawsInTheGameOrder) {
  for (int stillPairs = 1; stillPairs <= 3; ++stillPairs) {
    SCOPED_TRACE(stillPairs);
    const uint64_t seed = SeedWithStillPairs(stillPairs);
    const auto r = DrawsAfterSeed(seed);
    HeadlessGame game(HeadlessOptions{.firstSeed = seed});
    game.rules().SpawnOrganisms(kOneSmall);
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
  game.rules().SpawnOrganisms(kOneSmall);
  EXPECT_EQ(game.world.smallDirX[0], 1);
  EXPECT_EQ(game.world.smallDirY[0], 0);
}

TEST(Spawn, BlackOrganismRedrawsFiveTimesThenMayStandStill) {
  {
    const uint64_t seed = SeedWithStillPairs(5);
    const auto r = DrawsAfterSeed(seed);
    HeadlessGame game(HeadlessOptions{.firstSeed = seed});
    game.rules().SpawnOrganisms(kOneBlack);
    const WorldState& w = game.world;
    EXPECT_EQ(w.blackX[0], RoundHalfEven(800 * r[0]));
    EXPECT_EQ(w.blackY[0], RoundHalfEven(600 * r[1]));
    EXPECT_EQ(w.blackSize[0], RoundHalfEven(15 * r[2] + 40));
    EXPECT_EQ(w.blackSpeedX[0], 3 * r[5] + 2);
    EXPECT_EQ(w.blackSpeedY[0], 3 * r[6] + 2);
    EXPECT_EQ(w.blackDirX[0], RoundHalfEven(2 * r[15] - 1));
    EXPECT_EQ(w.blackDirY[0], RoundHalfEven(2 * r[16] - 1));
    EXPECT_EQ(w.blackAlive[0], kPresent);
  }
  {
    HeadlessGame game(HeadlessOptions{.firstSeed = SeedWithStillPairs(6)});
    game.rules().SpawnOrganisms(kOneBlack);
    EXPECT_EQ(game.world.blackDirX[0], 0);
    EXPECT_EQ(game.world.blackDirY[0], 0);
  }
}

TEST(Spawn, SameSeedSameSpawnAndEachSpawnReseeds) {
  HeadlessGame first(HeadlessOptions{.firstSeed = 77});
  HeadlessGame second(HeadlessOptions{.firstSeed = 77});
  SpawnAt(first, 7);
  SpawnAt(second, 7);
  EXPECT_EQ(DifferingParts(first.state, second.state), std::vector<std::string>{});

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
  for (int level : {0, kLastLevel + 1, -1}) {
    HeadlessGame game;
    SpawnAt(game, 3);
    game.world.hitCooldown = 4;
    const GameState before = game.state;
    SpawnAt(game, level);
    game.world.level = before.world.level;
    EXPECT_EQ(DifferingParts(game.state, before), std::vector<std::string>{}) << "level " << level;
  }
}

}  // namespace
