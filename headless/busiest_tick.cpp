#include "headless/busiest_tick.h"

#include <array>

void MakeBusiest(HeadlessGame& game) {
  game.Start();
  game.StartPlay();

  WorldState& world = game.world;
  world.level = 8;
  game.rules().SetUpLevel();
  game.rules().SpawnLevel();
  // Four organisms being digested, one of them black.
  constexpr std::array<int16_t, kSwallowedSlots> kinds = {kGreen, kRed, kYellow, kBlack};
  for (int s = 0; s < kSwallowedSlots; ++s) {
    world.swallowedKind[s] = kinds[s];
    world.swallowedX[s] = static_cast<int16_t>(world.blobX - 40 + 20 * s);
    world.swallowedY[s] = static_cast<int16_t>(world.blobY + 30);
    world.swallowedSize[s] = 36;
  }
  // Four black organisms touching the blob, so its contact rules run too.
  for (int j = 0; j < 4; ++j) {
    world.blackX[j] = static_cast<int16_t>(world.blobX + (j % 2 == 0 ? 60 : -60));
    world.blackY[j] = static_cast<int16_t>(world.blobY + (j < 2 ? 20 : -20));
  }
  world.hitCooldown = 0;
  world.speedTicks = world.shieldTicks = world.powerTicks = 8000;
  // An eat to the right, committed and opening its mouth.
  world.eatDirection = 0;
  world.moveX = 8;
  world.moveY = 0;
  world.eatTimer = 10;
}
