/*
 * Reduces one poll of held inputs to the single map item it captures as, looking at buttons, then
 * hats in index order, then axes.
 */
#include "padsetup/captured_input.h"

#include <bit>

namespace stepgrid {

std::optional<PadMapItem> CapturedInput(const PadInputs& held) {
  // Every held button goes into one mask, so two buttons pressed together capture as one item.
  if (held.buttons != 0) return PadMapItem::Buttons(held.buttons);
  for (uint8_t hat = 0; hat < kPadHatsRead; ++hat) {
    const uint8_t directions = held.Hat(hat);
    if (directions == 0) continue;
    // The first hat held decides: up and right together is two bits, so there is no capture, even
    // if a later hat or axis points one way.
    if (!std::has_single_bit(directions)) return std::nullopt;
    return PadMapItem::Hat(hat, static_cast<HatDirection>(directions));
  }
  for (uint8_t axis = 0; axis < kPadAxesRead; ++axis) {
    const uint8_t sides = held.Axis(axis);
    if (sides == 0) continue;
    if (!std::has_single_bit(sides)) return std::nullopt;
    return PadMapItem::Axis(axis, static_cast<AxisSide>(sides));
  }
  return std::nullopt;
}

}  // namespace stepgrid
