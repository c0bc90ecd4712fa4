#pragma once
// Level 1 in play, started by Start as a player would, then emptied of
// organisms and given a round outline at rest, so the blob's own moves show.
#include <gtest/gtest.h>

#include <initializer_list>

#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

class BlobField : public ::testing::Test {
 protected:
  static constexpr int16_t kRest = 51;

  BlobField() {
    game.Start();
    game.StartPlay();
    world.smallKind.fill(kEmpty);
    world.blackAlive.fill(kEmpty);
    world.ringRadius.fill(kRest);
    world.restRadius.fill(kRest);
    game.sounds.played.clear();
  }

  // Holds exactly these controls from the next tick on.
  void HoldOnly(std::initializer_list<Control> held) {
    game.controls = {};
    for (const Control control : held) game.controls.Hold(control);
  }

  // A green organism of size 30 standing still at (x, y), in slot 0.
  void PlaceStillGreen(int16_t x, int16_t y) {
    world.smallKind[0] = kGreen;
    world.smallX[0] = x;
    world.smallY[0] = y;
    world.smallSize[0] = 30;
    world.smallSpeedX[0] = 0;
    world.smallSpeedY[0] = 0;
  }

  HeadlessGame game;
  WorldState& world = game.world;
};
