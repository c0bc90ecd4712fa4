/*
 * Keeps the last frame shown and reports whether a new frame differs from it.
 */
#include "platform/shown_frame.h"

#include <algorithm>

bool ShownFrame::Replace(const uint32_t* pixels) {
  if (known_ && std::equal(pixels_.begin(), pixels_.end(), pixels)) return false;
  std::copy_n(pixels, pixels_.size(), pixels_.begin());
  known_ = true;
  return true;
}
