#include <array>

#include "game/eating/eat_timeline.h"
#include "game/input/flanking.h"
#include "game/rules/rules.h"

namespace {

// One row per move direction, indexed by its code (0 up ... 7 up-left).
struct DirectionRow {
  PadMapItem WorldState::*padItem;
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

// Two buttons items that flank a direction are held together when the whole
// buttons word is the sum of their masks. Summed wide: two masks of 16384 make
// 32768, which is a buttons word like any other, not an overflow.
bool PadHoldsPair(uint32_t buttons, const PadMapItem& first, const PadMapItem& second) {
  if (first.kind != PadMapItem::Kind::Buttons || second.kind != PadMapItem::Kind::Buttons) return false;
  if (first.mask == 0 || second.mask == 0) return false;
  return buttons != 0 && int64_t{buttons} == first.mask + second.mask;
}

}  // namespace

void Rules::ReadControls() {
  world.firstDirection = -1;
  world.secondDirection = -1;

  const PadInputs& pad = controls_.pad;

  world.previousDirection = world.lastDirection;
  world.directionHeld.fill(false);
  world.directionCount = 0;

  if (PadHolds(pad, world.padStart) || controls_.Holds(Control::Start)) {
    if (!StartActions()) return;
  }
  if (PadHolds(pad, world.padSelect) || controls_.Holds(Control::Select)) SelectActions();
  if (controls_.Holds(Control::Quit)) {
    events_.quit = true;  // the game ends: nothing more to read
    return;
  }

  // Directions steer only in play, and not once an eat runs by itself.
  if (!Shows(Screen::Play) || EatRunsByItself(world.eatTimer)) return;

  // Pairs of buttons at right angles; hats and axes hold each of their
  // directions by itself below.
  for (const FlankingPair& pair : kPadPairs) {
    if (!PadHoldsPair(pad.buttons, world.*kDirectionTable[pair.first].padItem,
                      world.*kDirectionTable[pair.second].padItem)) {
      continue;
    }
    world.directionHeld[pair.first] = true;
    world.directionHeld[pair.second] = true;
    world.firstDirection = pair.first;
    world.secondDirection = pair.second;
    world.directionCount = 2;
  }

  for (int16_t d = 0; d < kDirections; ++d) {
    const DirectionRow& row = kDirectionTable[d];
    if (!PadHolds(pad, world.*row.padItem) && !controls_.Holds(DirectionControl(d))) continue;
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
