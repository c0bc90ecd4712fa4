/*
 * Splits a poll into one item per held input and matches these against the captured items, both to
 * light the diagram positions whose items are held and to name the held inputs no item takes.
 */
#include "padsetup/live_view.h"

#include <bit>
#include <vector>

namespace stepgrid {

namespace {

// Names past the third are only counted.
constexpr int kNamedAtMost = 3;

bool ItemHeld(const PadInputs& held, const PadMapItem& item) {
  // Hats and axes follow the game's own test. A buttons item needs its whole mask held, and a zero
  // mask never lights, though (held & 0) == 0 would otherwise always match.
  if (item.kind != PadMapItem::Kind::Buttons) return PadHolds(held, item);
  const uint32_t mask = ButtonsWord(item);
  return mask != 0 && (held.buttons & mask) == mask;
}

// Each input held on its own: a button as a one-button mask, a hat's direction,
// an axis's side; buttons first, then hats, then axes, each in order.
std::vector<PadMapItem> SingleInputs(const PadInputs& held) {
  std::vector<PadMapItem> inputs;
  for (int button = 0; button < kPadButtonsRead; ++button) {
    // Each held bit below kPadButtonsRead becomes its own one-button item.
    if (held.buttons >> button & 1) inputs.push_back(PadMapItem::Buttons(int64_t{1} << button));
  }
  for (uint8_t hat = 0; hat < kPadHatsRead; ++hat) {
    // A diagonal yields two items, one for each direction.
    for (const HatDirection direction : {kHatUp, kHatRight, kHatDown, kHatLeft}) {
      if (held.Hat(hat) & direction) inputs.push_back(PadMapItem::Hat(hat, direction));
    }
  }
  for (uint8_t axis = 0; axis < kPadAxesRead; ++axis) {
    for (const AxisSide side : {kAxisNegative, kAxisPositive}) {
      if (held.Axis(axis) & side) inputs.push_back(PadMapItem::Axis(axis, side));
    }
  }
  return inputs;
}

// Whether the item takes that one input: a buttons item any button of its mask.
bool Takes(const PadMapItem& item, const PadMapItem& single) {
  if (item.kind == PadMapItem::Kind::Buttons && single.kind == PadMapItem::Kind::Buttons) {
    // Masks sharing a bit match: an item of 0b0110 takes Button 2, mask 0b0010.
    return (ButtonsWord(item) & ButtonsWord(single)) != 0;
  }
  // Hats and axes must match the item exactly.
  return item == single;
}

bool Assigned(const PadMapItem& single, const std::array<CapturedItem, kPadButtonCount>& items) {
  for (const CapturedItem& item : items) {
    // Positions never captured are skipped.
    if (item && Takes(*item, single)) return true;
  }
  return false;
}

const char* HatDirectionName(uint8_t direction) {
  switch (direction) {
    case kHatUp:
      return "up";
    case kHatRight:
      return "right";
    case kHatDown:
      return "down";
    // Only single directions reach here, so left is what the other three cases leave.
    default:
      return "left";
  }
}

// "Button 14", "Hat 0 left", "Axis 2 -".
std::string InputName(const PadMapItem& single) {
  switch (single.kind) {
    case PadMapItem::Kind::Buttons:
      // Mask 1 << 13 gives countr_zero 13, named "Button 14".
      return "Button " + std::to_string(std::countr_zero(ButtonsWord(single)) + 1);
    case PadMapItem::Kind::Hat:
      return "Hat " + std::to_string(single.index) + " " + HatDirectionName(single.way);
    case PadMapItem::Kind::Axis:
      return "Axis " + std::to_string(single.index) + (single.way == kAxisNegative ? " -" : " +");
  }
  return {};
}

// "A", "A and B", "A, B and C", "A, B, C and 2 more".
std::string JoinNames(const std::vector<std::string>& names) {
  const int count = static_cast<int>(names.size());
  const int named = count > kNamedAtMost ? kNamedAtMost : count;
  // names must not be empty; UnassignedText returns first when it is.
  std::string text = names[0];
  // With 4 names, named is 3 and no index reaches count - 1, giving "A, B, C", then " and 1 more";
  // with 3, index 2 takes " and ".
  for (int i = 1; i < named; ++i) text += (i == count - 1 ? " and " : ", ") + names[i];
  if (count > named) text += " and " + std::to_string(count - named) + " more";
  return text;
}

}  // namespace

std::array<bool, kPadButtonCount> HeldPositions(const PadInputs& held,
                                                const std::array<CapturedItem, kPadButtonCount>& items) {
  std::array<bool, kPadButtonCount> lit{};
  // A position lights only when it holds an item.
  for (int i = 0; i < kPadButtonCount; ++i) lit[i] = items[i] && ItemHeld(held, *items[i]);
  return lit;
}

std::string UnassignedText(const PadInputs& held, const std::array<CapturedItem, kPadButtonCount>& items) {
  std::vector<std::string> names;
  for (const PadMapItem& single : SingleInputs(held)) {
    if (!Assigned(single, items)) names.push_back(InputName(single));
  }
  if (names.empty()) return {};
  // The verb follows the full count of names, including those folded into "more".
  return JoinNames(names) + (names.size() == 1 ? " is not assigned." : " are not assigned.");
}

}  // namespace stepgrid
