#include "platform/shown_frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A frame is shown when it is the first, when it differs from the one on the
// screen anywhere (its last pixel included), and after the screen's picture
// was forgotten; an equal one is not shown again.
TEST(ShownFrame, ReplacesOnlyAFrameThatChangesTheScreen) {
  ShownFrame shown(4);
  std::vector<uint32_t> frame = {1, 2, 3, 4};
  EXPECT_FALSE(shown.Known());
  EXPECT_TRUE(shown.Replace(frame.data()));
  EXPECT_TRUE(shown.Known());
  EXPECT_FALSE(shown.Replace(frame.data()));
  frame[3] = 5;
  EXPECT_TRUE(shown.Replace(frame.data()));
  EXPECT_FALSE(shown.Replace(frame.data()));
  shown.Forget();
  EXPECT_FALSE(shown.Known());
  EXPECT_TRUE(shown.Replace(frame.data()));
  EXPECT_FALSE(shown.Replace(frame.data()));
}

}  // namespace
