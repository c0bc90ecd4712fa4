#pragma once
// A play field emptied of organisms, with the blob at rest in the middle: tests
// place the organisms they need and call one game procedure directly.
#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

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
    world.playing = kTrue;
    game.canvas.SetPicture(game.pictures.screens().image2);
    // An empty spawn: every slot free, and the game's generator freshly seeded
    // with the harness's first seed, so its next draws are those of `draws`.
    game.form.SpawnOrganisms(30, 40, 0, 0, 0, 0, 0, 0);
    world.hitCooldown = 0;
    draws.Randomize();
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
    world.blackAlive[j] = 1;
    world.blackX[j] = x;
    world.blackY[j] = y;
    world.blackSize[j] = size;
    world.blackDirX[j] = dirX;
    world.blackDirY[j] = dirY;
    world.blackSpeedX[j] = speedX;
    world.blackSpeedY[j] = speedY;
  }

  GameHarness game;
  WorldState& world = game.world;
  FixedSeeds sameSeeds{HarnessOptions{}.firstSeed};
  RandomGenerator draws{sameSeeds};
};
