#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// FNV-1a, 64 bits, fed number by number in little-endian byte order, so a
// hash is the same on every build of the game.
class Fnv1a {
 public:
  template <typename Number>
  void Feed(Number value) {
    using Bits = std::conditional_t<sizeof(Number) == 2, uint16_t,
                                    std::conditional_t<sizeof(Number) == 4, uint32_t, uint64_t>>;
    const Bits bits = std::bit_cast<Bits>(value);
    for (std::size_t byte = 0; byte < sizeof(Bits); ++byte) FeedByte(static_cast<uint8_t>(bits >> (8 * byte)));
  }
  uint64_t hash() const { return hash_; }

 private:
  void FeedByte(uint8_t byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001b3ull;
  }

  uint64_t hash_ = 0xcbf29ce484222325ull;
};
