#include "game/rules/rules.h"
#include "game/world/numbers.h"

namespace {

constexpr int16_t kDefeatBelow = 6;
constexpr int16_t kFallPerTick = 12;

}  // namespace

void Rules::UpdateHealthBar() {
  // Defeat waits for the bar to run down, so it is judged on last tick's bar.
  if (world.displayedHealth < kDefeatBelow && world.health < kDefeatBelow) ShowGameOverScreen();

  // The bar falls smoothly and rises at once.
  if (world.displayedHealth > world.health) world.displayedHealth = Narrow16(world.displayedHealth - kFallPerTick);
  if (world.displayedHealth < world.health) world.displayedHealth = world.health;
}
