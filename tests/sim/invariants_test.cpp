#include "sim/invariants.h"

#include <gtest/gtest.h>

#include <string>

#include "headless/headless_game.h"

namespace {

// A level in play after a few quiet ticks: every invariant holds.
class InvariantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.controls.Hold(Control::Start);
    game.Tick();
    game.controls = {};
    game.Tick(5);
    ASSERT_TRUE(game.world.playing);
    ASSERT_EQ(FirstBrokenInvariant(game.world), nullptr);
  }

  std::string Broken() const {
    const Invariant* broken = FirstBrokenInvariant(game.world);
    return broken == nullptr ? "" : broken->name;
  }

  HeadlessGame game;
};

TEST_F(InvariantsTest, EachRuleNamesTheFieldThatBreaksIt) {
  const struct {
    void (*breakWorld)(WorldState&);
    const char* name;
  } cases[] = {
      {[](WorldState& w) { w.ringBulge[79] = 10.5f; },
       "every ringBulge is at least -1 and at most 10 after the blob body's update"},
      {[](WorldState& w) { w.ringBulge[0] = -1.01f; },
       "every ringBulge is at least -1 and at most 10 after the blob body's update"},
      {[](WorldState& w) { w.greensLeft = static_cast<int16_t>(w.greensLeft + 1); },
       "greensLeft equals the green small organisms left"},
      {[](WorldState& w) { w.smallKind[42] = kGreen; }, "greensLeft equals the green small organisms left"},
      {[](WorldState& w) { w.shieldTicks = -1; }, "the power-up timers are never negative"},
      {[](WorldState& w) { w.hitCooldown = -1; }, "the countdowns are never negative"},
  };
  for (const auto& broken : cases) {
    const WorldState kept = game.world;
    broken.breakWorld(game.world);
    EXPECT_EQ(Broken(), broken.name);
    game.world = kept;
  }
}

// A re-rolled bulge below 2^-24 sinks by 1 to exactly -1.0f: float rounding, no fault.
TEST_F(InvariantsTest, ABulgeSunkToExactlyMinusOneHolds) {
  float bulge = 1e-8f;
  bulge -= 1.0f;
  ASSERT_EQ(bulge, -1.0f);
  game.world.ringBulge[67] = bulge;
  EXPECT_EQ(Broken(), "");
}

// Off the play field the outline is not rebuilt, so its bulges are not judged.
TEST_F(InvariantsTest, BulgesCountOnlyWhileALevelIsInPlay) {
  game.world.ringBulge[3] = 25.0f;
  game.world.playing = false;
  EXPECT_EQ(Broken(), "");
  game.world.playing = true;
  EXPECT_NE(Broken(), "");
}

// A whole level of spawned organisms: the count of greens is the spawn's.
TEST_F(InvariantsTest, GreensLeftHoldsAfterEverySpawn) {
  for (int16_t level = 1; level <= 8; ++level) {
    game.world.level = level;
    game.rules().SpawnLevel();
    EXPECT_EQ(Broken(), "") << "level " << level;
  }
}

}  // namespace
