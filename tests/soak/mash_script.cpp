// mash-script: writes a gelmora-sim script of random control mashing, the same
// for the same seed.   Usage: mash-script SEED TICKS > script.txt
//
// The controls are those of a player pressing anything at all: single
// directions and eat pairs on the keyboard and the pad, odd key chords, stray
// pad words with any bits set, Start and Select now and then (so the game goes
// on past a level's end or a game over), and pauses. Escape is never pressed:
// it would end the run. Assumes the default pad button map (buttons 1 to 10 in
// diagram order).
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace {

// By move direction, up first, clockwise; the pad's direction buttons are bits 0 to 7 in the same order.
constexpr std::array<const char*, 8> kDirectionKeys = {"kp8", "kp9", "kp6", "kp3", "kp2", "kp1", "kp4", "kp7"};
constexpr uint32_t kPadSelect = 1u << 8;
constexpr uint32_t kPadStart = 1u << 9;

// One script line: hold `controls` for `ticks` ticks.
struct Step {
  int64_t ticks;
  std::string controls;
};

class Mash {
 public:
  explicit Mash(uint64_t seed) : engine_(seed) {}

  Step Next() {
    const double roll = Unit();
    if (roll < 0.04) return Hold(Between(1, 3), Chance(0.5) ? "start" : Pad(kPadStart));
    if (roll < 0.05) return Hold(Between(1, 25), Chance(0.5) ? "select" : Chance(0.5) ? Pad(kPadSelect) : "start select");
    if (roll < 0.45) return Hold(Between(1, 40), SingleDirection());
    if (roll < 0.72) return Hold(Between(1, 8), EatPair());
    if (roll < 0.82) return Hold(Between(1, 10), Chord());
    if (roll < 0.86) return Hold(Between(1, 5), StrayPadWord());
    return Hold(Between(1, 30), "");
  }

 private:
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  bool Chance(double p) { return Unit() < p; }
  int64_t Between(int64_t low, int64_t high) { return low + static_cast<int64_t>(Unit() * static_cast<double>(high - low + 1)); }

  static std::string Pad(uint32_t word) { return "pad=" + std::to_string(word); }

  static Step Hold(int64_t ticks, std::string controls) { return {ticks, std::move(controls)}; }

  std::string SingleDirection() {
    const int64_t d = Between(0, 7);
    return Chance(0.5) ? kDirectionKeys[d] : Pad(1u << d);
  }

  // Two directions that flank a third, on the keyboard or the pad.
  std::string EatPair() {
    const int64_t first = Between(0, 7);
    const int64_t second = (first + 2) % 8;
    if (Chance(0.5)) return std::string(kDirectionKeys[first]) + " " + kDirectionKeys[second];
    return Pad((1u << first) | (1u << second));
  }

  // One to four keys at once, perhaps with pad buttons too.
  std::string Chord() {
    std::string chord;
    for (int64_t keys = Between(1, 4); keys > 0; --keys) {
      const int64_t key = Between(0, 9);
      chord += key < 8 ? kDirectionKeys[key] : key == 8 ? "start" : "select";
      chord += ' ';
    }
    if (Chance(0.5)) return chord + Pad(static_cast<uint32_t>(Between(0, 1023)));
    chord.pop_back();
    return chord;
  }

  // A buttons word no map foresees: high buttons, every bit, the sign bit.
  std::string StrayPadWord() {
    const int64_t kind = Between(0, 3);
    if (kind == 0) return Pad(static_cast<uint32_t>(engine_()));
    if (kind == 1) return Pad(static_cast<uint32_t>(Between(0, 0xFFFF)));
    return Pad(kind == 2 ? 0xFFFFFFFFu : 0x80000000u);
  }

  std::mt19937_64 engine_;
};

bool ParseWhole(std::string_view text, auto& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 0;
  int64_t ticks = 0;
  if (argc != 3 || !ParseWhole(argv[1], seed) || !ParseWhole(argv[2], ticks)) {
    std::fputs("usage: mash-script SEED TICKS > script.txt\n", stderr);
    return 2;
  }
  Mash mash(seed);
  std::printf("# mash-script %s %s\n1 start\n", argv[1], argv[2]);  // leave the title at once
  for (int64_t written = 1; written < ticks;) {
    const Step step = mash.Next();
    std::printf("%lld%s%s\n", static_cast<long long>(step.ticks), step.controls.empty() ? "" : " ", step.controls.c_str());
    written += step.ticks;
  }
  return 0;
}
