/*
 * Tests the drawing of the blob's outline: DrawBlob strokes the previous tick's ring as a wide
 * closed loop, then the current ring as a narrow one, each segment joining point k to point k + 1
 * with the last wrapping to the first. The wide outline's colour follows the shield timer and the
 * narrow one's the speed timer. The fixture seeds both rings with distinct coordinates and reads
 * back the strokes, so each pass and each colour can be checked on its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/render/draw_frame.h"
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

  // The leading :: reaches the free function DrawBlob, which the fixture's own class name would
  // otherwise hide.
  std::vector<Stroke> Draw() {
    game.canvas.ops.clear();
    ::DrawBlob(world, game.canvas);
    return Strokes(game.canvas.ops);
  }

  // The colours of the wide and the narrow outline with these power-up timers.
  std::pair<Color, Color> Colours(int16_t shieldTicks, int16_t speedTicks) {
    world.shieldTicks = shieldTicks;
    world.speedTicks = speedTicks;
    const auto strokes = Draw();
    // Checks that every segment of an outline shares one colour before the first of each is
    // returned.
    for (int k = 0; k < kRingPoints; ++k) {
      EXPECT_EQ(strokes[k].color, strokes[0].color) << "one colour for the whole wide outline";
      EXPECT_EQ(strokes[kRingPoints + k].color, strokes[kRingPoints].color) << "and for the narrow one";
    }
    return {strokes[0].color, strokes[kRingPoints].color};
  }
};

TEST_F(DrawBlob, LastTicksRingWideThenThisTicksRingNarrowBothClosed) {
  const auto strokes = Draw();
  // Eighty segments per ring, and each sets colour and width again before its line.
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

// The shield colours the wide outline blue, the speed the narrow one red;
// each blinks on the odd ticks of its last 39, and each outline follows its
// own timer alone.
TEST_F(DrawBlob, OutlineColoursFollowTheShieldAndSpeedTimers) {
  enum Look { kUnpowered, kPowered, kBlinking };
  // Reference looks: no power at 0, steady power at 200, and blinking at 39, an odd tick within
  // the last 39.
  const auto [wideUnpowered, narrowUnpowered] = Colours(0, 0);
  const auto [widePowered, narrowPowered] = Colours(200, 200);
  const auto [wideBlinking, narrowBlinking] = Colours(39, 39);
  EXPECT_EQ(LitChannels(widePowered), 1) << widePowered;
  EXPECT_EQ(LitChannels(narrowPowered), 4) << narrowPowered;
  const std::array<Color, 3> wide = {wideUnpowered, widePowered, wideBlinking};
  const std::array<Color, 3> narrow = {narrowUnpowered, narrowPowered, narrowBlinking};
  // The three looks of each outline must differ pairwise, or the case table below could not tell
  // them apart.
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      EXPECT_NE(wide[a], wide[b]);
      EXPECT_NE(narrow[a], narrow[b]);
    }
  }

  struct Case {
    int16_t shieldTicks, speedTicks;
    Look wide, narrow;
  };
  // Odd ticks up to 39 blink (39, 1); even ones (38, 2) and ticks above 39 (40, 41) show the
  // steady colour.
  constexpr std::array<Case, 8> cases = {{
      {0, 0, kUnpowered, kUnpowered},
      {39, 0, kBlinking, kUnpowered},
      {38, 0, kPowered, kUnpowered},
      {41, 200, kPowered, kPowered},
      {1, 1, kBlinking, kBlinking},
      {0, 40, kUnpowered, kPowered},
      {200, 39, kPowered, kBlinking},
      {2, 38, kPowered, kPowered},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shield " << c.shieldTicks << " speed " << c.speedTicks);
    const auto [wideColour, narrowColour] = Colours(c.shieldTicks, c.speedTicks);
    EXPECT_EQ(wideColour, wide[c.wide]);
    EXPECT_EQ(narrowColour, narrow[c.narrow]);
  }
}

}  // namespace
