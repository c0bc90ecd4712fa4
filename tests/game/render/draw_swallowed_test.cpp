#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/render/draw_frame.h"
#include "tests/game/render/canvas_calls.h"
#include "tests/support/organism_field.h"

namespace {

class DrawSwallowedOrganisms : public OrganismField {
 protected:
  std::vector<Stroke> Draw() {
    game.canvas.ops.clear();
    ::DrawSwallowedOrganisms(world, game.canvas);
    return Strokes(game.canvas.ops);
  }

  // The discs of a living organism of that kind, as the play field draws it.
  std::vector<Stroke> LivingBall(int16_t kind) {
    game.canvas.ops.clear();
    WorldState living{};
    living.smallKind.fill(kEmpty);
    living.blackAlive.fill(kEmpty);
    if (kind == kBlack) {
      living.blackAlive[0] = kPresent;
      living.blackSize[0] = 40;
    } else {
      living.smallKind[0] = kind;
      living.smallSize[0] = 40;
    }
    DrawOrganisms(living, game.canvas);
    return Strokes(game.canvas.ops);
  }
};

// Three discs on the organism's point, each narrower: the size, then a 1.3rd
// and a 1.5th of it, rounded.
TEST_F(DrawSwallowedOrganisms, ThreeDiscsOnOnePointEachNarrower) {
  struct Case {
    int16_t size;
    std::array<int16_t, 3> widths;
  };
  for (const Case& c : {Case{38, {38, 29, 25}}, Case{6, {6, 5, 4}}, Case{5, {5, 4, 3}}, Case{55, {55, 42, 37}}}) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size);
    PlaceSwallowed(2, kBlue, 256, 156, c.size);
    const auto strokes = Draw();
    EXPECT_EQ(CallPattern(game.canvas.ops), Repeat("WCP", 3));
    ASSERT_EQ(strokes.size(), 3u);
    for (int disc = 0; disc < 3; ++disc) {
      EXPECT_EQ(strokes[disc].width, c.widths[disc]) << "disc " << disc + 1;
      EXPECT_EQ(strokes[disc].x1, 256);
      EXPECT_EQ(strokes[disc].y1, 156);
    }
  }
}

// A swallowed organism keeps the hue of its living self (grey for a black
// one), lighter toward its core.
TEST_F(DrawSwallowedOrganisms, TintsOfTheOrganismsOwnHueLighterInward) {
  std::vector<int> hues;
  for (const int16_t kind : {kGreen, kRed, kBlue, kYellow, kLightBlue, kBlack}) {
    SCOPED_TRACE(::testing::Message() << "kind " << kind);
    PlaceSwallowed(0, kind, 250, 150, 40);
    const auto tints = Draw();
    ASSERT_EQ(tints.size(), 3u);
    const int hue = LitChannels(LivingBall(kind).at(0).color);
    for (int disc = 0; disc < 3; ++disc) EXPECT_EQ(LitChannels(tints[disc].color), hue) << "disc " << disc + 1;
    for (int disc = 1; disc < 3; ++disc) {
      EXPECT_TRUE(Lighter(tints[disc].color, tints[disc - 1].color))
          << tints[disc].color << " inside " << tints[disc - 1].color;
    }
    hues.push_back(hue);
  }
  EXPECT_EQ(hues, (std::vector<int>{2, 4, 1, 6, 3, 0})) << "green, red, blue, yellow, light blue, grey";
}

// Slots are drawn in order, so later slots lie over earlier ones; free slots
// and kinds that are no organism are not drawn.
TEST_F(DrawSwallowedOrganisms, SlotsInOrderAndOnlyOrganisms) {
  PlaceSwallowed(3, kRed, 410, 300, 20);
  PlaceSwallowed(0, kGreen, 390, 300, 30);
  PlaceSwallowed(1, kEmpty, 300, 300, 30);
  PlaceSwallowed(2, 0, 300, 300, 30);
  const auto strokes = Draw();
  ASSERT_EQ(strokes.size(), 6u);
  EXPECT_EQ(strokes[0].width, 30);
  EXPECT_EQ(strokes[0].x1, 390);
  EXPECT_EQ(strokes[3].width, 20);
  EXPECT_EQ(strokes[3].x1, 410);

  world.swallowedKind.fill(kEmpty);
  EXPECT_TRUE(Draw().empty());
}

}  // namespace
