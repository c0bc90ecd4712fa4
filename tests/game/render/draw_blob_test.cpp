#include <gtest/gtest.h>

#include <array>

#include "tests/game/render/canvas_calls.h"
#include "tests/support/organism_field.h"

namespace {

class DrawBlob : public OrganismField {
 protected:
  DrawBlob() {
    // Two different rings, so the passes can be told apart.
    for (int k = 0; k < kRingPoints; ++k) {
      world.lastRingX[k] = static_cast<int16_t>(100 + k);
      world.lastRingY[k] = static_cast<int16_t>(200 - k);
      world.ringX[k] = static_cast<int16_t>(300 + 2 * k);
      world.ringY[k] = static_cast<int16_t>(400 + 3 * k);
    }
  }

  std::vector<Stroke> Draw() {
    game.canvas.ops.clear();
    game.form.DrawBlob();
    return Strokes(game.canvas.ops);
  }
};

TEST_F(DrawBlob, LastTicksRingWideThenThisTicksRingNarrowBothClosed) {
  const auto strokes = Draw();
  EXPECT_EQ(CallPattern(game.canvas.ops), Repeat("CWL", 160));
  ASSERT_EQ(strokes.size(), 160u);
  for (int k = 0; k < kRingPoints; ++k) {
    const int next = (k + 1) % kRingPoints;
    const Stroke& wide = strokes[k];
    EXPECT_EQ(wide.width, 10);
    EXPECT_EQ(wide.x1, world.lastRingX[k]);
    EXPECT_EQ(wide.y1, world.lastRingY[k]);
    EXPECT_EQ(wide.x2, world.lastRingX[next]);
    EXPECT_EQ(wide.y2, world.lastRingY[next]);
    const Stroke& narrow = strokes[kRingPoints + k];
    EXPECT_EQ(narrow.width, 5);
    EXPECT_EQ(narrow.x1, world.ringX[k]);
    EXPECT_EQ(narrow.y1, world.ringY[k]);
    EXPECT_EQ(narrow.x2, world.ringX[next]);
    EXPECT_EQ(narrow.y2, world.ringY[next]);
  }
  // Segment 79 closes each ring.
  EXPECT_EQ(strokes[79].x2, 100);
  EXPECT_EQ(strokes[159].x2, 300);
}

// The shield colours the wide outline, the speed the narrow one; both blink
// on the odd ticks of their last 39.
TEST_F(DrawBlob, OutlineColoursFollowTheShieldAndSpeedTimers) {
  struct Case {
    int16_t shieldTicks, speedTicks;
    Color wide, narrow;
  };
  constexpr Color kDark = {60, 100, 120}, kShield = {0, 0, 205}, kShieldBlink = {120, 120, 255};
  constexpr Color kLight = {70, 170, 220}, kSpeed = {205, 0, 0}, kSpeedBlink = {205, 120, 205};
  constexpr std::array<Case, 8> cases = {{
      {0, 0, kDark, kLight},
      {39, 0, kShieldBlink, kLight},
      {38, 0, kShield, kLight},
      {41, 200, kShield, kSpeed},
      {1, 1, kShieldBlink, kSpeedBlink},
      {0, 40, kDark, kSpeed},
      {200, 39, kShield, kSpeedBlink},
      {2, 38, kShield, kSpeed},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shield " << c.shieldTicks << " speed " << c.speedTicks);
    world.shieldTicks = c.shieldTicks;
    world.speedTicks = c.speedTicks;
    const auto strokes = Draw();
    for (int k = 0; k < kRingPoints; ++k) {
      EXPECT_EQ(strokes[k].color, c.wide);
      EXPECT_EQ(strokes[kRingPoints + k].color, c.narrow);
    }
  }
}

}  // namespace
