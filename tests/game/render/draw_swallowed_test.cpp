#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/render/draw_frame.h"
#include "tests/game/render/canvas_calls.h"
#include "tests/support/organism_field.h"

namespace {

class DrawSwallowedOrganisms : public OrganismField {
 protected:
  std::vector<Stroke> Draw(DrawOptions options = {}) {
    game.canvas.ops.clear();
    ::DrawSwallowedOrganisms(world, game.canvas, options);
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

// Digested tick by tick from just eaten, an organism keeps its mark over its
// three discs, shrinking with them and inside the innermost, until a size of 15;
// from 14 on it is a plain ball. Black organisms carry none.
TEST_F(DrawSwallowedOrganisms, TheMarkShrinksWithTheDigestUntilTooSmallToShow) {
  constexpr int16_t kSmallestMarked = 15;
  for (const int16_t kind : {kGreen, kRed, kBlue, kYellow, kLightBlue, kBlack}) {
    SCOPED_TRACE(::testing::Message() << "kind " << kind);
    PlaceSwallowed(0, kind, kBlobX, kBlobY, 40);
    int lastReach = 1000, markedTicks = 0, plainTicks = 0;
    while (true) {
      game.rules().DigestSwallowedOrganisms();
      if (world.swallowedKind[0] == kEmpty) break;
      const int16_t size = world.swallowedSize[0];
      const auto strokes = Draw({.marks = true});
      ASSERT_GE(strokes.size(), 3u) << "size " << size;
      EXPECT_EQ(strokes.size() > 3, kind != kBlack && size >= kSmallestMarked) << "size " << size;
      (strokes.size() > 3 ? markedTicks : plainTicks) += 1;
      // How far from the centre the mark's ink reaches: never past the innermost disc.
      int reach = 0;
      for (size_t i = 3; i < strokes.size(); ++i) {
        const Stroke& s = strokes[i];
        const double ends =
            std::max(std::hypot(s.x1 - kBlobX, s.y1 - kBlobY), std::hypot(s.x2 - kBlobX, s.y2 - kBlobY));
        const double inkReach = ends + s.width / 2.0;
        EXPECT_LE(inkReach, strokes[2].width / 2.0 + 0.5) << "size " << size << ", stroke " << i - 3;
        reach = std::max(reach, static_cast<int>(std::ceil(inkReach)));
      }
      if (strokes.size() > 3) {
        EXPECT_LE(reach, lastReach) << "size " << size << ": the mark grew";
      }
      lastReach = reach;
    }
    EXPECT_EQ(markedTicks, kind == kBlack ? 0 : 12) << "sizes 38 down to 16";
    EXPECT_EQ(plainTicks, kind == kBlack ? 17 : 5);
  }
}

}  // namespace
