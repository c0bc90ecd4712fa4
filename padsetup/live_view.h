#pragma once
#include <array>
#include <string>

#include "common/pad_button_map.h"

// What the pad holds, shown on Stepgrid's diagram while no setup runs, so the
// player checks a map before saving it.
namespace stepgrid {

// The positions of the diagram whose item the pad holds. A buttons item lights
// while every button of its mask is held, so two pad buttons held together (an
// eat) light both; a hat or an axis item lights as the game reads it.
std::array<bool, kPadButtonCount> HeldPositions(const PadInputs& held,
                                                const std::array<CapturedItem, kPadButtonCount>& items);

// The label for the held inputs that no item takes: "Button 14 is not
// assigned.", "Button 14 and Hat 0 left are not assigned.", past three "... and
// 2 more are not assigned."; empty when every held input is assigned. Buttons
// are numbered from 1, as the masks count them; hats and axes from 0, as the map
// names them.
std::string UnassignedText(const PadInputs& held, const std::array<CapturedItem, kPadButtonCount>& items);

}  // namespace stepgrid
