#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/render/draw_frame.h"
#include "tests/game/render/canvas_calls.h"
#include "tests/support/organism_field.h"

namespace {

constexpr size_t kDiscs = 5;

class DrawOrganisms : public OrganismField {
 protected:
  std::vector<Stroke> Draw(DrawOptions options = {}) {
    game.canvas.ops.clear();
    ::DrawOrganisms(world, game.canvas, options);
    return Strokes(game.canvas.ops);
  }

  // The one ball on the field: five discs on the organism's point, widest
  // first, their widths following its size.
  std::vector<Stroke> Ball(int16_t x, int16_t y, int16_t size) {
    const auto strokes = Draw();
    EXPECT_EQ(CallPattern(game.canvas.ops), Repeat("CWP", kDiscs));
    if (strokes.size() != kDiscs) return {};
    for (size_t disc = 0; disc < kDiscs; ++disc) {
      EXPECT_EQ(strokes[disc].x1, x);
      EXPECT_EQ(strokes[disc].y1, y);
    }
    for (size_t disc = 1; disc < kDiscs; ++disc) {
      EXPECT_LT(strokes[disc].width, strokes[disc - 1].width) << "disc " << disc + 1;
    }
    EXPECT_LT(strokes[kDiscs - 1].width, size);
    EXPECT_GT(strokes[0].width, size);
    return strokes;
  }
};

// Each small kind is a ball of its own hue, lighter toward its core, at its
// own place and of its own size.
TEST_F(DrawOrganisms, SmallOrganismsAreBallsOfTheirHue) {
  struct Case {
    int16_t kind;
    int hue;  // LitChannels
  };
  for (const Case c : {Case{kGreen, 2}, Case{kRed, 4}, Case{kBlue, 1}, Case{kYellow, 6}, Case{kLightBlue, 3}}) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
    PlaceSmall(12, c.kind, 123, 456, 30);
    const auto ball = Ball(123, 456, 30);
    ASSERT_EQ(ball.size(), kDiscs);
    for (size_t disc = 0; disc < kDiscs; ++disc) EXPECT_EQ(LitChannels(ball[disc].color), c.hue) << "disc " << disc + 1;
    for (size_t disc = 1; disc < kDiscs; ++disc) {
      EXPECT_TRUE(Lighter(ball[disc].color, ball[disc - 1].color)) << "lighter inward, disc " << disc + 1;
    }

    PlaceSmall(12, c.kind, 50, 60, 40);
    const auto bigger = Ball(50, 60, 40);
    ASSERT_EQ(bigger.size(), kDiscs);
    for (size_t disc = 0; disc < kDiscs; ++disc) {
      EXPECT_EQ(bigger[disc].width, ball[disc].width + 10) << "disc " << disc + 1;
      EXPECT_EQ(bigger[disc].color, ball[disc].color) << "disc " << disc + 1;
    }
  }
}

// Black organisms are grey balls: dark toward a black core without the power;
// with it pale toward a white core, the body darker on the blink ticks of its
// last 39, and neighbours' cores blinking grey in turn.
TEST_F(DrawOrganisms, BlackOrganismsPaleAndBlinkWithThePower) {
  enum Body { kDark, kPale, kBlink };
  enum Core { kBlackCore, kWhiteCore, kGreyCore };
  struct Case {
    int16_t powerTicks;
    int slot;
    Body body;
    Core core;
  };
  constexpr std::array<Case, 10> cases = {{
      {0, 0, kDark, kBlackCore},
      {0, 1, kDark, kBlackCore},
      {39, 0, kBlink, kGreyCore},
      {39, 1, kBlink, kWhiteCore},
      {38, 0, kPale, kWhiteCore},
      {38, 1, kPale, kGreyCore},
      {40, 1, kPale, kWhiteCore},
      {41, 0, kPale, kWhiteCore},
      {200, 1, kPale, kWhiteCore},
      {1, 2, kBlink, kGreyCore},
  }};
  auto ballAt = [&](int16_t powerTicks, int slot) {
    world.blackAlive.fill(kEmpty);
    world.powerTicks = powerTicks;
    PlaceBlack(slot, 640, 20, 45);
    return Ball(640, 20, 45);
  };
  const auto pale = ballAt(200, 0);
  const auto dark = ballAt(0, 0);
  ASSERT_EQ(pale.size(), kDiscs);
  ASSERT_EQ(dark.size(), kDiscs);

  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "power " << c.powerTicks << " slot " << c.slot);
    const auto ball = ballAt(c.powerTicks, c.slot);
    ASSERT_EQ(ball.size(), kDiscs);
    for (size_t disc = 0; disc < kDiscs; ++disc) EXPECT_EQ(LitChannels(ball[disc].color), 0) << "grey disc";
    for (size_t disc = 1; disc + 1 < kDiscs; ++disc) {
      const Color inner = ball[disc].color, outer = ball[disc - 1].color;
      if (c.body == kDark) {
        EXPECT_TRUE(Lighter(outer, inner)) << "darker inward, disc " << disc + 1;
      } else {
        EXPECT_TRUE(Lighter(inner, outer)) << "lighter inward, disc " << disc + 1;
      }
    }
    for (size_t disc = 0; disc + 1 < kDiscs; ++disc) {
      const Color colour = ball[disc].color;
      switch (c.body) {
        case kDark:
          EXPECT_EQ(colour, dark[disc].color);
          break;
        case kPale:
          EXPECT_EQ(colour, pale[disc].color);
          break;
        case kBlink:
          EXPECT_TRUE(Lighter(pale[disc].color, colour)) << "darker than pale, disc " << disc + 1;
          break;
      }
    }
    const Color core = ball[kDiscs - 1].color;
    switch (c.core) {
      case kBlackCore:
        EXPECT_EQ(core, (Color{0, 0, 0}));
        break;
      case kWhiteCore:
        EXPECT_EQ(core, (Color{255, 255, 255}));
        break;
      case kGreyCore:
        EXPECT_TRUE(core.r > 0 && core.r < 255) << core;
        break;
    }
  }
}

// Later slots paint over earlier ones, and every black organism over every small one.
TEST_F(DrawOrganisms, SlotOrderLayersTheBalls) {
  PlaceSmall(5, kRed, 50, 60, 35);
  PlaceSmall(0, kGreen, 10, 20, 31);
  PlaceSmall(2, kEmpty, 300, 300, 30);  // emptied slots keep their old values
  PlaceSmall(3, kBlack, 300, 300, 30);  // no small organism of this kind
  PlaceBlack(3, 70, 80, 44);
  PlaceBlack(0, 30, 40, 50);
  PlaceBlack(1, 300, 300, 50);
  world.blackAlive[1] = kEmpty;

  const auto strokes = Draw();
  EXPECT_EQ(CallPattern(game.canvas.ops), Repeat("CWP", 20));
  const std::array<std::pair<float, int16_t>, 4> ballsInOrder = {{{10, 31}, {50, 35}, {30, 50}, {70, 44}}};
  for (size_t ball = 0; ball < ballsInOrder.size(); ++ball) {
    EXPECT_EQ(strokes[ball * 5].x1, ballsInOrder[ball].first);
    EXPECT_EQ(strokes[ball * 5].width, ballsInOrder[ball].second + 5);
  }
}

// With the marks each small organism's ball is followed, before the next
// organism, by its kind's mark in black or white (a ring's hole in the core's
// own colour) inside the core; a black organism carries none. The pictures of
// the marks are checked in tests/frames.
TEST_F(DrawOrganisms, WithMarksEachKindsMarkFollowsItsOwnBallInsideTheCore) {
  const struct {
    int16_t kind;
    int markStrokes;
    Color ink;
  } kCases[] = {
      {kGreen, 1, {0, 0, 0}},  {kRed, 2, {255, 255, 255}}, {kBlue, 2, {255, 255, 255}},
      {kYellow, 3, {0, 0, 0}}, {kLightBlue, 2, {0, 0, 0}}, {kBlack, 0, {}},
  };
  for (const auto& c : kCases) {
    for (const int16_t size : {30, 40}) {
      SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", size " << size);
      world.smallKind.fill(kEmpty);
      world.blackAlive.fill(kEmpty);
      if (c.kind == kBlack) {
        PlaceBlack(0, 200, 100, size);
      } else {
        PlaceSmall(0, c.kind, 200, 100, size);
      }
      PlaceBlack(1, 500, 400, 45);  // drawn after: the mark comes before it
      const auto plain = Draw();
      const auto marked = Draw({.marks = true});
      ASSERT_EQ(marked.size(), plain.size() + c.markStrokes);
      for (size_t i = 0; i < kDiscs; ++i) EXPECT_EQ(marked[i].width, plain[i].width);
      const Stroke& core = plain[kDiscs - 1];
      for (size_t i = kDiscs; i < kDiscs + c.markStrokes; ++i) {
        const Stroke& s = marked[i];
        const bool hole = c.kind == kBlue && i == kDiscs + 1;
        EXPECT_EQ(s.color, hole ? core.color : c.ink) << "stroke " << i - kDiscs;
        const double reach = std::max(std::hypot(s.x1 - 200, s.y1 - 100), std::hypot(s.x2 - 200, s.y2 - 100));
        EXPECT_LE(reach + s.width / 2.0, core.width / 2.0) << "stroke " << i - kDiscs;
      }
      EXPECT_EQ(marked.back().x1, 500) << "the black organism after it, last";
    }
  }
}

TEST_F(DrawOrganisms, AnEmptyFieldDrawsNothing) { EXPECT_TRUE(Draw().empty()); }

}  // namespace
