#pragma once
// A play field emptied of organisms, with the blob at rest in the middle: tests
// place the organisms they need and call one game procedure directly.
#include <gtest/gtest.h>

#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

// A level of no organisms at all.
inline constexpr LevelRow kNoOrganisms = {30, 40, 0, 0, 0, 0, 0, 0};

class OrganismField : public ::testing::Test {
 protected:
  static constexpr int16_t kBlobX = 400;
  static constexpr int16_t kBlobY = 300;

  OrganismField() {
    world.blobX = kBlobX;
    world.blobY = kBlobY;
    world.blobRadius = 50;
    world.health = 800;
    world.level = 1;
    world.playing = true;
    game.state.screen = Screen::Play;
    // An empty spawn: every slot free, and the game's generator freshly seeded;
    // `draws`, a copy of it, foretells its next draws.
    game.rules().SpawnOrganisms(kNoOrganisms);
    world.hitCooldown = 0;
    draws = game.state.random;
  }

  void PlaceSmall(int i, int16_t kind, int16_t x, int16_t y, int16_t size = 30, int16_t dirX = 0, int16_t dirY = 0,
                  double speedX = 2, double speedY = 2) {
    world.smallKind[i] = kind;
    world.smallX[i] = x;
    world.smallY[i] = y;
    world.smallSize[i] = size;
    world.smallDirX[i] = dirX;
    world.smallDirY[i] = dirY;
    world.smallSpeedX[i] = speedX;
    world.smallSpeedY[i] = speedY;
  }

  void PlaceBlack(int j, int16_t x, int16_t y, int16_t size = 50, int16_t dirX = 0, int16_t dirY = 0, double speedX = 3,
                  double speedY = 3) {
    world.blackAlive[j] = kPresent;
    world.blackX[j] = x;
    world.blackY[j] = y;
    world.blackSize[j] = size;
    world.blackDirX[j] = dirX;
    world.blackDirY[j] = dirY;
    world.blackSpeedX[j] = speedX;
    world.blackSpeedY[j] = speedY;
  }

  void PlaceSwallowed(int slot, int16_t kind, int16_t x, int16_t y, int16_t size) {
    world.swallowedKind[slot] = kind;
    world.swallowedX[slot] = x;
    world.swallowedY[slot] = y;
    world.swallowedSize[slot] = size;
  }

  // The effects the procedures run so far asked for; Forget starts afresh.
  SoundList Asked() const { return SoundsOf(game.events); }
  void Forget() { game.events = {}; }

  HeadlessGame game;
  WorldState& world = game.world;
  RandomGenerator draws;
};
