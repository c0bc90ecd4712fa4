#pragma once
#include <cstdint>

#include "game/world/random_generator.h"

// Re-seeds from the clock, as the game does at every level set-up and spawn.
// Two re-seeds within one clock step still get different seeds.
class ClockSeedSource : public SeedSource {
 public:
  uint64_t NextSeed() override;

 private:
  uint64_t last_ = 0;
};
