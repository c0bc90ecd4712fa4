#include <array>

#include "game/eating/eat_timeline.h"
#include "game/input/flanking.h"
#include "game/rules/rules.h"

namespace {

// One row per move direction, indexed by its code (0 up ... 7 up-left).
struct DirectionRow {
  int16_t WorldState::*padMask;
  int16_t leadPoint;  // outline point facing the direction
  int16_t moveX;      // the blob's step, pixels, y down
  int16_t moveY;
};

constexpr std::array<DirectionRow, kDirections> kDirectionTable = {{
    {&WorldState::padUp, 60, 0, -10},
    {&WorldState::padUpRight, 70, 8, -8},
    {&WorldState::padRight, 0, 10, 0},
    {&WorldState::padDownRight, 10, 8, 8},
    {&WorldState::padDown, 20, 0, 10},
    {&WorldState::padDownLeft, 30, -8, 8},
    {&WorldState::padLeft, 40, -10, 0},
    {&WorldState::padUpLeft, 50, -8, -8},
}};

// A pad control is held when the whole buttons word equals its mask widened
// with its sign. A mask of 0 is a button never captured: it matches nothing,
// or an idle pad would hold it.
bool PadHolds(uint32_t buttons, int16_t mask) {
  return mask != 0 && buttons == static_cast<uint32_t>(static_cast<int32_t>(mask));
}

}  // namespace

void Rules::ReadControls() {
  world.firstDirection = -1;
  world.secondDirection = -1;

  const uint32_t buttons = controls_.padButtons;

  world.previousDirection = world.lastDirection;
  world.directionHeld.fill(false);
  world.directionCount = 0;

  if (PadHolds(buttons, world.padStart) || controls_.Holds(Control::Start)) {
    if (!StartActions()) return;
  }
  if (PadHolds(buttons, world.padSelect) || controls_.Holds(Control::Select)) SelectActions();
  if (controls_.Holds(Control::Quit)) {
    events_.quit = true;  // the game ends: nothing more to read
    return;
  }

  // Directions steer only in play, and not once an eat runs by itself.
  if (!Shows(Screen::Play) || EatRunsByItself(world.eatTimer)) return;

  if (static_cast<int32_t>(buttons) > 0) {
    for (const FlankingPair& pair : kPadPairs) {
      const int16_t first = world.*kDirectionTable[pair.first].padMask;
      const int16_t second = world.*kDirectionTable[pair.second].padMask;
      // Summed wide: two masks of 16384 make 32768, which is a buttons word
      // like any other, not an overflow.
      const int64_t sum = int64_t{first} + int64_t{second};
      if (first == 0 || second == 0 || static_cast<int32_t>(buttons) != sum) continue;
      world.directionHeld[pair.first] = true;
      world.directionHeld[pair.second] = true;
      world.firstDirection = pair.first;
      world.secondDirection = pair.second;
      world.directionCount = 2;
    }
  }

  for (int16_t d = 0; d < kDirections; ++d) {
    const DirectionRow& row = kDirectionTable[d];
    if (!PadHolds(buttons, world.*row.padMask) && !controls_.Holds(DirectionControl(d))) continue;
    world.directionHeld[d] = true;
    world.directionCount = static_cast<int16_t>(world.directionCount + 1);
    world.leadPoint = row.leadPoint;
    world.lastDirection = d;
    world.moveX = row.moveX;
    world.moveY = row.moveY;
    if (world.directionCount == 1) {
      world.firstDirection = d;
    } else {
      world.secondDirection = d;
    }
  }
}
