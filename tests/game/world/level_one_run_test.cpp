#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

namespace {

// Where an eat from rest carries the blob, by ring direction (0 right, clockwise):
// 95 pixels along an axis, 72 per axis on a diagonal.
constexpr std::array<std::array<int, 2>, kDirections> kEatTravel = {
    {{95, 0}, {72, 72}, {0, 95}, {-72, 72}, {-95, 0}, {-72, -72}, {0, -95}, {72, -72}}};
constexpr int kTicksToSwallow = 19;  // organisms move this often between the first eat tick and the swallow

// One axis of an organism left alone for `ticks` ticks, bouncing off the edges.
double Drift(double position, int direction, double speed, int ticks, double edge) {
  for (int t = 0; t < ticks; ++t) {
    position += direction * speed;
    if (position > edge || position < 0) {
      direction = -direction;
      position += 2 * direction * speed;
    }
  }
  return position;
}

// A simple player: crawls toward the nearest green organism and eats when an
// eat would end where that organism is headed. It holds controls as a player does.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(HeadlessGame& game) : game_(game), world_(game.world) {}

  void Act() {
    game_.controls = {};
    switch (game_.CurrentScreen()) {
      case Screen::Title:
        game_.controls.Hold(Control::Start);
        return;
      case Screen::GameOver:
        ++gameOvers;
        game_.controls.Hold(Control::Start);
        return;
      case Screen::Play:
        break;
      default:
        return;
    }
    if (world_.eatTimer > 4) return;  // the eat runs by itself
    if (world_.eatTimer > 0) {
      HoldEatPair(eatDirection_);
      return;
    }
    const int target = NearestGreen();
    if (target < 0) return;
    const double aheadX =
        Drift(world_.smallX[target], world_.smallDirX[target], world_.smallSpeedX[target], kTicksToSwallow, 800);
    const double aheadY =
        Drift(world_.smallY[target], world_.smallDirY[target], world_.smallSpeedY[target], kTicksToSwallow, 600);
    for (int d = 0; d < kDirections; ++d) {
      const double endX = std::clamp(world_.blobX + kEatTravel[d][0], 0, 800);
      const double endY = std::clamp(world_.blobY + kEatTravel[d][1], 0, 600);
      if (std::hypot(aheadX - endX, aheadY - endY) < world_.smallSize[target] / 2.0 + 30) {
        eatDirection_ = d;
        ++eats;
        HoldEatPair(d);
        return;
      }
    }
    CrawlToward(aheadX, aheadY);
  }

  int eats = 0;
  int gameOvers = 0;

 private:
  int NearestGreen() const {
    int nearest = -1;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < kSmallSlots; ++i) {
      if (world_.smallKind[i] != kGreen) continue;
      const double d = std::hypot(world_.smallX[i] - world_.blobX, world_.smallY[i] - world_.blobY);
      if (d < best) {
        best = d;
        nearest = i;
      }
    }
    return nearest;
  }

  // The move directions on either side of the eat's ring direction.
  void HoldEatPair(int ringDirection) {
    const int move = (ringDirection + 2) % kDirections;
    game_.controls.Hold(DirectionControl((move + 1) % kDirections));
    game_.controls.Hold(DirectionControl((move + 7) % kDirections));
  }

  void CrawlToward(double x, double y) {
    // Move direction 0 is up and they run clockwise, 45 degrees apart.
    const double degrees = std::atan2(x - world_.blobX, world_.blobY - y) * 180 / 3.14159265358979;
    const int move = static_cast<int>(std::lround(degrees / 45 + 8)) % kDirections;
    game_.controls.Hold(DirectionControl(move));
  }

  HeadlessGame& game_;
  WorldState& world_;
  int eatDirection_ = 0;
};

// From the title, through Start and level 1, to the level-complete screen,
// with the world sound after every tick. A lost game is retried with Start.
TEST(LevelOneRun, AScriptedPlayerEatsItsWayToTheLevelsEnd) {
  for (const uint64_t seed : {11, 16}) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    HeadlessGame game(HeadlessOptions{.firstSeed = seed, .draw = false});
    game.Start();
    ScriptedPlayer player(game);

    int ticks = 0;
    for (; ticks < 20000 && game.CurrentScreen() != Screen::LevelComplete; ++ticks) {
      player.Act();
      game.Tick();
      const WorldState& w = game.world;
      ASSERT_LE(w.health, 800);
      ASSERT_TRUE(w.blobX >= 0 && w.blobX <= 800 && w.blobY >= 0 && w.blobY <= 600);
      if (w.playing) {
        for (float bulge : w.ringBulge) ASSERT_TRUE(bulge <= 10 && bulge > -1) << "tick " << ticks;
      }
    }
    EXPECT_EQ(game.CurrentScreen(), Screen::LevelComplete)
        << "after " << ticks << " ticks, " << player.eats << " eats, " << player.gameOvers << " game overs";
    EXPECT_EQ(game.world.greensLeft, 0);
    EXPECT_EQ(game.world.level, 1);
    EXPECT_FALSE(game.world.playing);
    EXPECT_EQ(game.sounds.played.back(), SoundEffect::Win);
    EXPECT_GE(player.eats, 3);  // nine greens take more than a couple of eats
  }
}

}  // namespace
