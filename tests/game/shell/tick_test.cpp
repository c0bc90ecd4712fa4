#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace {

TEST(Tick, ABusyTickDoesNothing) {
  GameHarness game;
  game.Start();
  game.world.tickBusy = kTrue;
  game.Tick();
  EXPECT_EQ(game.canvas.clearCount, 0);
  EXPECT_EQ(game.window.presentCount, 0);
  EXPECT_EQ(game.world.tickBusy, kTrue);
}

TEST(Tick, ClearsUpdatesPresentsAndReleasesTheGuard) {
  GameHarness game;
  game.Start();
  game.Tick(3);
  EXPECT_EQ(game.canvas.clearCount, 3);
  EXPECT_EQ(game.window.presentCount, 3);
  EXPECT_EQ(game.world.tickBusy, kFalse);
  EXPECT_EQ(game.CurrentScreen(), Screen::Title);
}

TEST(Tick, CountdownsRunOnScreensWithoutPlay) {
  GameHarness game;
  game.Start();
  game.world.soundHoldTicks = 3;
  game.world.hurtSoundCooldown = 1;
  game.world.hitCooldown = 2;
  game.world.screenDelay = 2;
  game.Tick(2);
  EXPECT_EQ(game.world.soundHoldTicks, 1);
  EXPECT_EQ(game.world.hurtSoundCooldown, 0);
  EXPECT_EQ(game.world.hitCooldown, 0);
  EXPECT_EQ(game.world.screenDelay, 0);
}

}  // namespace
