#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/world/health.h"
#include "game/world/world_fields.h"
#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

namespace {

// A junk value of each kind of field. Two patterns, so that a field a start
// leaves alone differs from what the start gives it in at least one of them.
template <typename Number>
Number Junk(int pattern) {
  if constexpr (std::is_same_v<Number, PadMapItem>) {
    return pattern == 0 ? PadMapItem::Hat(1, kHatLeft) : PadMapItem::Buttons(-4321);
  } else if constexpr (std::is_same_v<Number, bool>) {
    return pattern == 0;
  } else if constexpr (std::is_floating_point_v<Number>) {
    return static_cast<Number>(pattern == 0 ? 77.25 : -0.5);
  } else {
    return static_cast<Number>(pattern == 0 ? 12345 : -4321);
  }
}

// Sets every value of every world field to junk, the field table naming them
// all. (The table only reads; the world itself is ours to write.)
void FillWithJunk(WorldState& world, int pattern) {
  for (const WorldField& field : WorldFields()) {
    std::visit(
        [&](auto values) {
          using Number = std::remove_cv_t<typename decltype(values)::element_type>;
          auto* writable = const_cast<Number*>(values.data());
          for (std::size_t i = 0; i < values.size(); ++i) writable[i] = Junk<Number>(pattern);
        },
        field.valuesIn(world).values);
  }
}

// The world as play can see it: what lies in an empty slot is never read.
WorldState WithEmptySlotsCleared(WorldState w) {
  for (int i = 0; i < kSmallSlots; ++i) {
    if (w.smallKind[i] != kEmpty) continue;
    w.smallX[i] = w.smallY[i] = w.smallSize[i] = w.smallDirX[i] = w.smallDirY[i] = 0;
    w.smallSpeedX[i] = w.smallSpeedY[i] = 0;
  }
  for (int j = 0; j < kBlackSlots; ++j) {
    if (w.blackAlive[j] != kEmpty) continue;
    w.blackX[j] = w.blackY[j] = w.blackSize[j] = w.blackDirX[j] = w.blackDirY[j] = 0;
    w.blackSpeedX[j] = w.blackSpeedY[j] = 0;
  }
  for (int s = 0; s < kSwallowedSlots; ++s) {
    if (w.swallowedKind[s] == kEmpty) w.swallowedX[s] = w.swallowedY[s] = w.swallowedSize[s] = 0;
  }
  return w;
}

// What starting a level leaves as it was.
const std::set<std::string> kCarriedOver = {
    // The pad button map, read once at start-up.
    "padUp", "padUpRight", "padRight", "padDownRight", "padDown", "padDownLeft", "padLeft", "padUpLeft", "padSelect",
    "padStart",
    // The display's size, given back at the end.
    "savedScreenWidth", "savedScreenHeight",
    // The bar, which goes straight to the new health in the level's first tick.
    "displayedHealth",
    // The sound countdowns, which run on across screens.
    "hurtSoundCooldown", "soundHoldTicks",
    // Written before they are read: a held direction's step, an eat's
    // direction, the outline's points placed by every tick of play. (So the
    // first frame of a level draws its trailing outline where the last one was.)
    "moveX", "moveY", "eatDirection", "ringX", "ringY", "lastRingX", "lastRingY"};

// Start held on `screen`, at level 3 and no screen delay.
void StartALevelFrom(HeadlessGame& game, Screen screen) {
  game.state.screen = screen;
  game.world.level = 3;
  game.world.screenDelay = 0;
  game.controls = {};
  game.controls.Hold(Control::Start);
  game.rules().ReadControls();
}

// Every way into a level starts it afresh: a game whose world is junk plays it
// from the same state as one just started, but for the fields that carry over.
TEST(SetUpLevel, EveryStartLeavesNothingOfTheWorldBeforeButWhatCarriesOver) {
  for (const Screen from : {Screen::Title, Screen::HowToPlay, Screen::LevelComplete, Screen::GameOver}) {
    SCOPED_TRACE(ScreenName(from));
    HeadlessGame fresh;
    fresh.Start();
    StartALevelFrom(fresh, from);
    ASSERT_EQ(fresh.CurrentScreen(), Screen::Play);

    std::set<std::string> differing;
    for (const int pattern : {0, 1}) {
      HeadlessGame dirty;
      dirty.Start();
      FillWithJunk(dirty.world, pattern);
      StartALevelFrom(dirty, from);
      for (const std::string& name :
           DifferingFields(WithEmptySlotsCleared(dirty.world), WithEmptySlotsCleared(fresh.world))) {
        differing.insert(name);
      }
      EXPECT_EQ(dirty.state.screen, fresh.state.screen);
      EXPECT_EQ(dirty.state.random.words(), fresh.state.random.words()) << "the same seeds drawn";
    }
    std::vector<std::string> notReset, notCarried;
    for (const std::string& name : differing) {
      if (!kCarriedOver.contains(name)) notReset.push_back(name);
    }
    for (const std::string& name : kCarriedOver) {
      if (!differing.contains(name)) notCarried.push_back(name);
    }
    EXPECT_EQ(notReset, std::vector<std::string>{}) << "fields the start should have set";
    EXPECT_EQ(notCarried, std::vector<std::string>{}) << "fields named as carried over that the start sets";
  }
}

// The blob starts in the middle of the field at full health, the black
// organisms held off for a grace that outlasts the spawn, on a nearly round
// outline whose point i sits at 4.5 i degrees and whose ring direction d faces
// point 10 d.
TEST(SetUpLevel, ALevelStartsWithTheBlobInTheMiddleAtFullHealthUnderTheGrace) {
  HeadlessGame game;
  game.Start();
  StartALevelFrom(game, Screen::Title);
  const WorldState& w = game.world;
  EXPECT_TRUE(w.playing);
  EXPECT_EQ(w.level, 1);
  EXPECT_EQ(w.blobX, 400);
  EXPECT_EQ(w.blobY, 300);
  EXPECT_EQ(w.blobRadius, 50);
  EXPECT_EQ(w.health, kFullHealth);
  EXPECT_EQ(w.hitCooldown, kHitGraceTicks);
  for (int i = 0; i < kRingPoints; ++i) {
    EXPECT_EQ(w.ringAngle[i], 4.5f * i) << i;
    EXPECT_EQ(w.ringBulge[i], 0.0f) << i;
  }
  for (int d = 0; d < kDirections; ++d) EXPECT_EQ(w.directionPoint[d], 10 * d);
}

// Each point's radius, then its rest, drawn from the set-up's fresh seed:
// 50, 51 or 52, and a new outline at every start.
TEST(SetUpLevel, DrawsEachPointsRadiusThenItsRestFromAFreshSeed) {
  HeadlessGame game;
  game.Start();
  for (int start = 0; start < 2; ++start) {
    // Peek at the seed the set-up will take: the one after this.
    const uint64_t seed = game.seeds.NextSeed() + 1;
    const WorldState before = game.world;
    game.rules().SetUpLevel();

    FixedSeeds sameSeed(seed);
    RandomGenerator draws;
    draws.Randomize(sameSeed);
    for (int i = 0; i < kRingPoints; ++i) {
      EXPECT_EQ(game.world.ringRadius[i], std::nearbyint(2 * draws.Rnd() + 50)) << i;
      EXPECT_EQ(game.world.restRadius[i], std::nearbyint(2 * draws.Rnd() + 50)) << i;
      EXPECT_GE(game.world.ringRadius[i], 50);
      EXPECT_LE(game.world.ringRadius[i], 52);
    }
    EXPECT_NE(game.world.ringRadius, before.ringRadius);
    EXPECT_NE(game.world.restRadius, before.restRadius);
  }
}

}  // namespace
