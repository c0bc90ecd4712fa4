#pragma once
#include <array>
#include <cstdint>
#include <type_traits>

// Where re-seeds come from: the clock in the game, a fixed sequence in tests and
// in the simulator. Same seeds + same input = the same game, tick for tick.
class SeedSource {
 public:
  virtual ~SeedSource() = default;
  virtual uint64_t NextSeed() = 0;
};

// The game's one uniform generator, a plain value: a copy goes on with the same
// numbers. It is the 64-bit Mersenne Twister, whose sequence the C++ standard
// fixes (std::mt19937_64 gives the same numbers), written out so that its state
// is the same plain numbers on every compiler and target, and the mapping to
// [0, 1) is our own.
class RandomGenerator {
 public:
  static constexpr int kStateWords = 312;

  // Re-seeds from the seed source (level set-up and every spawn).
  void Randomize(SeedSource& seeds) { Seed(seeds.NextSeed()); }

  // A uniform number in [0, 1).
  double Rnd() { return static_cast<double>(NextWord() >> 11) * 0x1.0p-53; }

  // The whole state, for the state hash: the words and the place of the next one.
  const std::array<uint64_t, kStateWords>& words() const { return words_; }
  uint32_t next() const { return next_; }

 private:
  static constexpr int kShift = 156;
  static constexpr uint64_t kUpperBits = 0xFFFFFFFF80000000ull;
  static constexpr uint64_t kLowerBits = 0x7FFFFFFFull;
  static constexpr uint64_t kTwistMatrix = 0xB5026F5AA96619E9ull;
  static constexpr uint64_t kDefaultSeed = 5489;

  void Seed(uint64_t seed) {
    words_ = SeededWords(seed);
    next_ = kStateWords;
  }

  static constexpr std::array<uint64_t, kStateWords> SeededWords(uint64_t seed) {
    std::array<uint64_t, kStateWords> words{};
    words[0] = seed;
    for (int i = 1; i < kStateWords; ++i) {
      words[i] = 6364136223846793005ull * (words[i - 1] ^ (words[i - 1] >> 62)) + static_cast<uint64_t>(i);
    }
    return words;
  }

  void Twist() {
    for (int i = 0; i < kStateWords; ++i) {
      const uint64_t joined = (words_[i] & kUpperBits) | (words_[(i + 1) % kStateWords] & kLowerBits);
      const uint64_t mixed = (joined >> 1) ^ ((joined & 1) != 0 ? kTwistMatrix : 0);
      words_[i] = words_[(i + kShift) % kStateWords] ^ mixed;
    }
    next_ = 0;
  }

  uint64_t NextWord() {
    if (next_ >= kStateWords) Twist();
    uint64_t x = words_[next_++];
    x ^= (x >> 29) & 0x5555555555555555ull;
    x ^= (x << 17) & 0x71D67FFFEDA60000ull;
    x ^= (x << 37) & 0xFFF7EEE000000000ull;
    x ^= x >> 43;
    return x;
  }

  // A generator never re-seeded gives what std::mt19937_64 gives by default.
  std::array<uint64_t, kStateWords> words_ = SeededWords(kDefaultSeed);
  uint32_t next_ = kStateWords;
};

static_assert(std::is_trivially_copyable_v<RandomGenerator>, "a snapshot of the game must be a plain copy");
