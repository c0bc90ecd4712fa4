#pragma once
#include <cstdint>
#include <type_traits>

// What the programs read of a pad in one poll: its buttons, its hats (d-pads)
// and its axes (sticks), each reduced to held or not. The pad they read has at
// most 32 buttons, 2 hats and 8 axes; what a device has beyond that is not read.
inline constexpr int kPadButtonsRead = 32;
inline constexpr int kPadHatsRead = 2;
inline constexpr int kPadAxesRead = 8;

// A hat's four directions as bits; a diagonal holds both of its neighbours.
enum HatDirection : uint8_t { kHatUp = 1, kHatRight = 2, kHatDown = 4, kHatLeft = 8 };
inline constexpr uint8_t kHatDirections = kHatUp | kHatRight | kHatDown | kHatLeft;

// An axis counts as pushed one way once it is past half its range that way, so
// a stick resting a little off centre holds nothing.
enum AxisSide : uint8_t { kAxisNegative = 1, kAxisPositive = 2 };
inline constexpr int kAxisHalfRange = 16384;

constexpr uint8_t AxisSides(int16_t value) {
  if (value <= -kAxisHalfRange) return kAxisNegative;
  if (value >= kAxisHalfRange) return kAxisPositive;
  return 0;
}

struct PadInputs {
  uint32_t buttons = 0;  // bit n: button n (from 0) held
  uint16_t axes = 0;     // two bits an axis, axis a at bits 2a: AxisSide
  uint8_t hats = 0;      // four bits a hat, hat h at bits 4h: HatDirection

  constexpr uint8_t Hat(int hat) const { return static_cast<uint8_t>(hats >> (4 * hat) & kHatDirections); }
  constexpr uint8_t Axis(int axis) const { return static_cast<uint8_t>(axes >> (2 * axis) & 3); }
  // Adds a hat's directions or an axis's side to those held; indices past what
  // is read are left out.
  constexpr void HoldHat(int hat, uint8_t directions) {
    if (hat >= 0 && hat < kPadHatsRead) hats = static_cast<uint8_t>(hats | (directions & kHatDirections) << (4 * hat));
  }
  constexpr void HoldAxis(int axis, uint8_t sides) {
    if (axis >= 0 && axis < kPadAxesRead) axes = static_cast<uint16_t>(axes | (sides & 3) << (2 * axis));
  }
  // Whether anything at all is held.
  constexpr bool Any() const { return buttons != 0 || axes != 0 || hats != 0; }

  constexpr PadInputs& operator|=(const PadInputs& other) {
    buttons |= other.buttons;
    axes = static_cast<uint16_t>(axes | other.axes);
    hats = static_cast<uint8_t>(hats | other.hats);
    return *this;
  }
  friend bool operator==(const PadInputs&, const PadInputs&) = default;
};

static_assert(std::is_trivially_copyable_v<PadInputs>);

// How many hats and axes a pad has.
struct PadShape {
  int hats = 0;
  int axes = 0;
};

// The pad the simulator and the tests play with: all the programs read.
inline constexpr PadShape kFullPadShape{kPadHatsRead, kPadAxesRead};
