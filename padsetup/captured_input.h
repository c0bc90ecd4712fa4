#pragma once
#include <optional>

#include "common/pad_button_map.h"
#include "common/pad_inputs.h"

namespace stepgrid {

// The input a press is captured as: the buttons held, as one mask; else the
// first hat held; else the first axis pushed. None while that hat points two
// ways at once (a diagonal) or that axis went both ways within one poll: which
// way was meant is not known, so the capture waits for one way alone. Stepgrid
// and the browser's setup panel capture alike.
std::optional<PadMapItem> CapturedInput(const PadInputs& held);

}  // namespace stepgrid
