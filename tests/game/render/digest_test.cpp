/*
 * Tests the digestion of swallowed organisms: each call to DigestSwallowedOrganisms moves each
 * occupied slot toward the blob's centre, shrinks it by two and draws it as three discs in its
 * kind's light tints. Slots are four parallel world arrays filled by Swallowed, and Digest returns
 * the strokes of one pass, so a test can step tick by tick.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/game/render/canvas_calls.h"
#include "tests/support/organism_field.h"

namespace {

class DigestSwallowedOrganisms : public OrganismField {
 protected:
  void Swallowed(int slot, int16_t kind, int16_t x, int16_t y, int16_t size) {
    world.swallowedKind[slot] = kind;
    world.swallowedX[slot] = x;
    world.swallowedY[slot] = y;
    world.swallowedSize[slot] = size;
  }

  // Clears the canvas log first, so the strokes returned belong to this pass alone.
  std::vector<Stroke> Digest() {
    game.canvas.ops.clear();
    game.form.DigestSwallowedOrganisms();
    return Strokes(game.canvas.ops);
  }
};

// Six a tick toward the centre; resting 0 to 5 past it, right and below.
TEST_F(DigestSwallowedOrganisms, DriftsTowardTheBlobsCentre) {
  Swallowed(0, kGreen, kBlobX - 20, kBlobY - 20, 55);
  Swallowed(2, kBlack, kBlobX + 3, kBlobY + 5, 55);
  std::vector<int> offsetsX, offsetsY;
  for (int t = 0; t < 6; ++t) {
    Digest();
    offsetsX.push_back(world.swallowedX[0] - kBlobX);
    offsetsY.push_back(world.swallowedY[0] - kBlobY);
    EXPECT_EQ(world.swallowedX[2] - kBlobX, 3);
    EXPECT_EQ(world.swallowedY[2] - kBlobY, 5);
  }
  // From -20 each tick adds 6: -14, -8, -2, 4; at 4 the organism is inside the 0 to 5 resting band
  // and stays, while the slot placed at 3 and 5 never moves.
  EXPECT_EQ(offsetsX, (std::vector<int>{-14, -8, -2, 4, 4, 4}));
  EXPECT_EQ(offsetsY, offsetsX);

  // From the right it comes to rest at 0 to 5 pixels right of the centre too.
  Swallowed(1, kRed, kBlobX + 20, kBlobY, 55);
  Digest();
  Digest();
  Digest();
  // From +20 it goes 14, 8, 2, and at 2 it rests.
  EXPECT_EQ(world.swallowedX[1] - kBlobX, 2);
  Digest();
  EXPECT_EQ(world.swallowedX[1] - kBlobX, 2);
}

TEST_F(DigestSwallowedOrganisms, ThreeDiscsShrinkingTwoATick) {
  Swallowed(1, kBlue, 100, 200, 8);
  auto strokes = Digest();
  EXPECT_EQ(CallPattern(game.canvas.ops), "WCPWCPWCP");
  ASSERT_EQ(strokes.size(), 3u);
  // The first disc is as wide as the size after shrinking, 8 - 2 = 6.
  EXPECT_EQ(strokes[0].width, 6);
  EXPECT_EQ(strokes[1].width, 5);  // 6 / 1.3 is about 4.6
  // 6 / 1.5 is 4.
  EXPECT_EQ(strokes[2].width, 4);
  EXPECT_EQ(world.swallowedSize[1], 6);

  // Below 5 the slot is freed without drawing.
  EXPECT_TRUE(Digest().empty());
  EXPECT_EQ(world.swallowedKind[1], kEmpty);

  // Size 7 shrinks to 5, which is still drawn: widths 5, then 5 / 1.3 (about 3.8) and 5 / 1.5
  // (about 3.3), rounded to 4 and 3.
  Swallowed(3, kBlue, 100, 200, 7);
  strokes = Digest();
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_EQ(strokes[0].width, 5);
  EXPECT_EQ(strokes[1].width, 4);
  EXPECT_EQ(strokes[2].width, 3);
}

TEST_F(DigestSwallowedOrganisms, DrawnOnceATickUntilShrunkAway) {
  // The counts follow from shrinking two a tick and drawing down to size 5: 30 draws 28 to 6,
  // twelve times; 55 draws 53 to 5, 25 times; 31 draws 29 to 5, 13 times. Forty ticks outlast
  // every case.
  for (const auto& [size, draws] : {std::pair{30, 12}, std::pair{55, 25}, std::pair{31, 13}}) {
    Swallowed(0, kGreen, kBlobX, kBlobY, static_cast<int16_t>(size));
    int drawn = 0;
    for (int t = 0; t < 40; ++t) drawn += Digest().empty() ? 0 : 1;
    EXPECT_EQ(drawn, draws) << "size " << size;
  }
}

TEST_F(DigestSwallowedOrganisms, LightTintsOfEachKind) {
  struct Case {
    int16_t kind;
    std::array<Color, 3> colours;
  };
  const std::array<Case, 6> cases = {{
      {kGreen, {{{0, 175, 0}, {0, 215, 0}, {0, 245, 0}}}},
      {kRed, {{{175, 0, 0}, {215, 0, 0}, {245, 0, 0}}}},
      {kBlue, {{{0, 0, 175}, {0, 0, 215}, {0, 0, 245}}}},
      {kYellow, {{{175, 175, 0}, {215, 215, 0}, {245, 245, 0}}}},
      {kLightBlue, {{{0, 175, 175}, {0, 215, 215}, {0, 245, 245}}}},
      {kBlack, {{{175, 175, 175}, {215, 215, 215}, {245, 245, 245}}}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Swallowed(2, c.kind, 250, 150, 40);
    const auto strokes = Digest();
    ASSERT_EQ(strokes.size(), 3u);
    for (int disc = 0; disc < 3; ++disc) {
      EXPECT_EQ(strokes[disc].color, c.colours[disc]);
      // The discs are centred 6 right of and 6 below the slot's point, so 250 and 150 become 256
      // and 156.
      EXPECT_EQ(strokes[disc].x1, 256);
      EXPECT_EQ(strokes[disc].y1, 156);
    }
    EXPECT_EQ(strokes[0].width, 38);
    EXPECT_EQ(strokes[1].width, 29);  // 38 / 1.3 is about 29.2
    EXPECT_EQ(strokes[2].width, 25);  // 38 / 1.5 is about 25.3
  }
}

TEST_F(DigestSwallowedOrganisms, FreeSlotsAreNeitherMovedNorDrawn) {
  Swallowed(0, kEmpty, 100, 100, 30);
  EXPECT_TRUE(Digest().empty());
  EXPECT_EQ(world.swallowedX[0], 100);
  EXPECT_EQ(world.swallowedSize[0], 30);
}

// Slots are digested in order, so later slots lie over earlier ones.
TEST_F(DigestSwallowedOrganisms, SlotsInOrder) {
  Swallowed(3, kRed, 410, 300, 20);
  Swallowed(0, kGreen, 390, 300, 30);
  const auto strokes = Digest();
  ASSERT_EQ(strokes.size(), 6u);
  EXPECT_EQ(strokes[0].width, 28);
  // Slot 0 (30, shrunk to 28) gives the first three strokes and slot 3 (20, shrunk to 18) the last
  // three.
  EXPECT_EQ(strokes[3].width, 18);
}

}  // namespace
