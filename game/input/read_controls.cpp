#include <array>

#include "game/input/direction_keys.h"
#include "game/shell/form1.h"

namespace {

// One row per move direction, indexed by its code (0 up ... 7 up-left); its
// keys are kDirectionKeys[code].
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

// Two pad buttons at right angles, held together: the eat pairs. Each row
// holds the two directions as they are reported, first then second.
struct PadPair {
  int16_t firstDirection;
  int16_t secondDirection;
};

constexpr std::array<PadPair, 8> kPadPairs = {{
    {0, 2},  // right and up
    {1, 7},  // up-right and up-left
    {1, 3},  // down-right and up-right
    {4, 2},  // down and right
    {5, 3},  // down-left and down-right
    {6, 4},  // left and down
    {5, 7},  // down-left and up-left
    {0, 6},  // left and up
}};

// A pad control is held when the whole buttons word equals its mask widened
// with its sign. A mask of 0 is a button never captured: it matches nothing,
// or an idle pad would hold it.
bool PadHolds(uint32_t buttons, int16_t mask) {
  return mask != 0 && buttons == static_cast<uint32_t>(static_cast<int32_t>(mask));
}

// A direction is held on the keyboard by any of its keys.
bool KeysHold(const Keyboard& keyboard, const DirectionKeys& keys) {
  return keyboard.IsDown(keys.numberPad) || keyboard.IsDown(keys.letter) ||
         (keys.arrow && keyboard.IsDown(*keys.arrow));
}

}  // namespace

void Form1::ReadControls() {
  world.firstDirection = -1;
  world.secondDirection = -1;

  const uint32_t buttons = pad_.PollButtons();

  world.previousDirection = world.lastDirection;
  world.directionHeld.fill(0);
  world.directionCount = 0;

  if (PadHolds(buttons, world.padStart) || keyboard_.IsDown(Key::Enter)) {
    if (!StartActions()) return;
  }
  if (PadHolds(buttons, world.padSelect) || keyboard_.IsDown(Key::Shift)) SelectActions();
  if (keyboard_.IsDown(Key::Escape)) {
    window_.Close();  // the game ends: nothing more to read
    return;
  }

  // Directions steer only in play, and not once an eat runs by itself (past its 4th tick).
  if (!Shows(Screen::Play) || world.eatTimer > 4) return;

  if (static_cast<int32_t>(buttons) > 0) {
    for (const PadPair& pair : kPadPairs) {
      const int16_t first = world.*kDirectionTable[pair.firstDirection].padMask;
      const int16_t second = world.*kDirectionTable[pair.secondDirection].padMask;
      // Summed wide: two masks of 16384 make 32768, which is a buttons word
      // like any other, not an overflow.
      const int64_t sum = int64_t{first} + int64_t{second};
      if (first == 0 || second == 0 || static_cast<int32_t>(buttons) != sum) continue;
      world.directionHeld[pair.firstDirection] = kTrue;
      world.directionHeld[pair.secondDirection] = kTrue;
      world.firstDirection = pair.firstDirection;
      world.secondDirection = pair.secondDirection;
      world.directionCount = 2;
    }
  }

  for (int16_t d = 0; d < kDirections; ++d) {
    const DirectionRow& row = kDirectionTable[d];
    if (!PadHolds(buttons, world.*row.padMask) && !KeysHold(keyboard_, kDirectionKeys[d])) continue;
    world.directionHeld[d] = kTrue;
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
