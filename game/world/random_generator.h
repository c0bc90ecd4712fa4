#pragma once
#include <cstdint>
#include <random>
#include <type_traits>

// Where re-seeds come from: the clock in the game, a fixed sequence in tests and
// in the simulator. Same seeds + same input = the same game, tick for tick.
class SeedSource {
 public:
  virtual ~SeedSource() = default;
  virtual uint64_t NextSeed() = 0;
};

// The game's one uniform generator, a plain value: a copy goes on with the same
// numbers. mt19937_64's sequence is fixed by the C++ standard, and the mapping
// to [0, 1) is our own, so every standard library gives the same numbers.
class RandomGenerator {
 public:
  // Re-seeds from the seed source (level set-up and every spawn).
  void Randomize(SeedSource& seeds) { engine_.seed(seeds.NextSeed()); }

  // A uniform number in [0, 1).
  double Rnd() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

// The state hash reads the generator's bytes: they must be all of its state.
static_assert(std::is_trivially_copyable_v<RandomGenerator>);
static_assert(std::has_unique_object_representations_v<RandomGenerator>);
