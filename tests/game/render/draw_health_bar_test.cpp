#include <gtest/gtest.h>

#include <vector>

#include "game/render/draw_frame.h"
#include "tests/game/render/canvas_calls.h"
#include "tests/support/organism_field.h"

namespace {

class DrawHealthBar : public OrganismField {
 protected:
  std::vector<Stroke> Draw(int16_t shown) {
    world.displayedHealth = shown;
    game.canvas.ops.clear();
    ::DrawHealthBar(world, game.canvas);
    return Strokes(game.canvas.ops);
  }
};

// Seven lines along the top from the left edge, one pen width for all; the
// first is as long as the health shown, each after it shorter and darker.
TEST_F(DrawHealthBar, SevenLinesEachShorterAndDarker) {
  const auto lines = Draw(700);
  EXPECT_EQ(CallPattern(game.canvas.ops), "W" + Repeat("CL", 7));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].x2, 700.0f);
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "line " << i + 1);
    EXPECT_EQ(lines[i].width, 8);
    EXPECT_EQ(lines[i].x1, 0.0f);
    EXPECT_EQ(lines[i].y1, 4.0f);
    EXPECT_EQ(lines[i].y2, 4.0f);
    if (i == 0) continue;
    const Color before = lines[i - 1].color, colour = lines[i].color;
    EXPECT_LT(lines[i].x2, lines[i - 1].x2);
    EXPECT_TRUE(Lighter(before, colour)) << colour << " after " << before;
  }
}

// Every line is the same share of the health shown, down to nothing at 0.
TEST_F(DrawHealthBar, TheLinesScaleWithTheHealthShown) {
  const auto full = Draw(700);
  const auto half = Draw(350);
  const auto none = Draw(0);
  ASSERT_EQ(half.size(), full.size());
  ASSERT_EQ(none.size(), full.size());
  for (size_t i = 0; i < full.size(); ++i) {
    EXPECT_EQ(half[i].x2 * 2, full[i].x2) << "line " << i + 1;
    EXPECT_EQ(half[i].color, full[i].color);
    EXPECT_EQ(none[i].x2, 0.0f) << "line " << i + 1;
  }
}

}  // namespace
