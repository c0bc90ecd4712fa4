/*
 * Tests the blob's outline: a ring of 80 points, with indices wrapping mod 80, placed around the
 * blob's centre at a radius plus a bulge. The BlobBody fixture sets up a level, sets every ring
 * radius to 51 and zeroes the wobble timer. With the timer at zero, WobbleBlob pushes the current
 * wobblePoint again instead of choosing a new one. UpdateBlobBody also places the points, clamps
 * and sinks the bulges, keeps the previous outline and counts down the power-up timers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/world/ring_trig.h"
#include "headless/headless_game.h"

namespace {

// A set-up blob, its bulges flat, the wobble about to push point `wobblePoint`
// again without choosing a new one.
class BlobBody : public ::testing::Test {
 protected:
  BlobBody() {
    game.Start();
    game.rules().SetUpLevel();
    world.ringRadius.fill(51);
    world.wobbleTimer = 0;
  }

  HeadlessGame game;
  WorldState& world = game.world;
};

TEST_F(BlobBody, TheWobblePushesFourNeighboursEachSideAndWrapsRoundTheRing) {
  // Pushes for neighbours one to four on each side; the centre itself gets 2.5, less than its
  // nearest neighbours.
  const float pushes[] = {3.2307692f, 2.4615385f, 1.6923077f, 0.9230769f};
  // Centres 0 and 79 check the wrap: centre 79 pushes points 0 to 3 and 75 to 78.
  for (const int16_t centre : {0, 79, 40}) {
    world.ringBulge.fill(0.0f);
    world.wobbleTimer = 0;
    world.wobblePoint = centre;
    game.rules().WobbleBlob();
    EXPECT_EQ(world.wobblePoint, centre);
    EXPECT_FLOAT_EQ(world.ringBulge[centre], 2.5f);
    float total = 2.5f;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_FLOAT_EQ(world.ringBulge[(centre + k) % 80], pushes[k - 1]) << centre << "+" << k;
      EXPECT_FLOAT_EQ(world.ringBulge[(centre - k + 80) % 80], pushes[k - 1]) << centre << "-" << k;
      total += 2 * pushes[k - 1];
    }
    float sum = 0.0f;
    for (const float bulge : world.ringBulge) sum += bulge;
    // The sum would exceed 2.5 plus twice the four pushes if any other point had moved.
    EXPECT_FLOAT_EQ(sum, total) << "only nine points move";
  }
}

TEST_F(BlobBody, EachChosenPointRisesForTwoTicksWhileItsNeighboursSinkBetween) {
  world.ringBulge.fill(0.0f);
  world.wobbleTimer = 1;  // this tick chooses
  game.rules().UpdateBlobBody();
  const int c = world.wobblePoint;
  const int next = (c + 1) % 80;
  // The centre keeps its 2.5, while its neighbour, pushed to 3.2307692, has already sunk by one in
  // the same update.
  EXPECT_FLOAT_EQ(world.ringBulge[c], 2.5f);
  EXPECT_FLOAT_EQ(world.ringBulge[next], 3.2307692f - 1.0f);

  // The second tick keeps the point: it shows 5.0, its neighbour 5.462 before sinking.
  game.rules().UpdateBlobBody();
  EXPECT_EQ(world.wobblePoint, c);
  EXPECT_FLOAT_EQ(world.ringBulge[c], 5.0f);
  EXPECT_FLOAT_EQ(world.ringBulge[next], 5.4615383f - 1.0f);
  const double theta = world.ringAngle[next] * 3.14159265 / 180.0;
  // Placed from the bulge before the sink: radius 51 plus 5.4615383 along the point's angle,
  // offset by the blob's centre, rounded to nearest.
  EXPECT_EQ(world.ringX[next], std::nearbyint((51 + 5.4615383f) * std::cos(theta) + world.blobX));
  EXPECT_EQ(world.ringY[next], std::nearbyint((51 + 5.4615383f) * std::sin(theta) + world.blobY));
}

// The outline's cosines and sines are written out so that every build places
// the points alike; they must be exactly what this machine's library gives for
// each point's angle, as the game has always placed them.
TEST_F(BlobBody, TheWrittenOutCosinesAndSinesAreTheLibrarysForEachPointsAngle) {
  for (int i = 0; i < kRingPoints; ++i) {
    volatile double theta = world.ringAngle[i] * 3.14159265 / 180.0;  // worked out at run time, by the library
    // Compared exactly, not with FLOAT_EQ, because the tables must match the library bit for bit.
    EXPECT_EQ(kRingCosine[i], std::cos(theta)) << "point " << i;
    EXPECT_EQ(kRingSine[i], std::sin(theta)) << "point " << i;
  }
}

TEST_F(BlobBody, ABulgeShowsInFullOnceThenIsClampedAtTenAndSinksByOne) {
  struct Case {
    float before;
    float after;
  };
  // Positive bulges sink by one, so 0.5 ends at -0.5; zero and negatives stay. 10.5 sinks to 9.5,
  // but 25 ends at 10, not 24.
  const Case cases[] = {{25.0f, 10.0f}, {10.5f, 9.5f}, {10.0f, 9.0f}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {0.0f, 0.0f}};
  for (const Case& c : cases) {
    world.ringBulge.fill(0.0f);
    world.wobbleTimer = 0;
    world.wobblePoint = 60;  // pushes 56 .. 64, far from point 20
    world.ringBulge[20] = c.before;
    game.rules().UpdateBlobBody();
    // The test expects point 20 at y = 300 + 51 + bulge, so the drawn position shows the bulge
    // before it is clamped.
    EXPECT_EQ(world.ringY[20], std::nearbyint(51 + c.before + 300.0)) << c.before;
    EXPECT_FLOAT_EQ(world.ringBulge[20], c.after) << c.before;
  }
}

TEST_F(BlobBody, TheWobblePointDoesNotSinkButIsClampedToo) {
  world.ringBulge.fill(0.0f);
  world.wobblePoint = 60;
  // Pushed by 2.5 to 11.5, it ends at exactly 10: clamped, with no sink.
  world.ringBulge[60] = 9.0f;
  game.rules().UpdateBlobBody();
  EXPECT_FLOAT_EQ(world.ringBulge[60], 10.0f);
}

TEST_F(BlobBody, KeepsThePreviousOutlineAndPlacesPointsAroundTheCentre) {
  world.ringBulge.fill(0.0f);
  world.wobblePoint = 60;
  game.rules().UpdateBlobBody();
  const auto firstX = world.ringX;
  const auto firstY = world.ringY;
  // The centre is at 400, 300 here: point 0 sits 51 to the right and point 40 sits 51 to the left.
  EXPECT_EQ(world.ringX[0], 451);
  EXPECT_EQ(world.ringY[0], 300);
  EXPECT_EQ(world.ringX[40], 349);
  EXPECT_EQ(world.ringY[20], 351);

  world.blobX = 500;
  game.rules().UpdateBlobBody();
  // The previous outline holds the first update's points, copied before the centre moved by 100.
  EXPECT_EQ(world.lastRingX, firstX);
  EXPECT_EQ(world.lastRingY, firstY);
  EXPECT_EQ(world.ringX[0], 551);
}

TEST_F(BlobBody, PowerUpTimersCountDownToZeroAndStayThere) {
  world.speedTicks = 1;
  world.powerTicks = 0;
  world.shieldTicks = 200;
  game.rules().UpdateBlobBody();
  EXPECT_EQ(world.speedTicks, 0);
  EXPECT_EQ(world.powerTicks, 0);
  // A timer at 1 reaches 0, one at 0 stays 0, and 200 drops by one.
  EXPECT_EQ(world.shieldTicks, 199);
  game.rules().UpdateBlobBody();
  EXPECT_EQ(world.speedTicks, 0);
}

TEST_F(BlobBody, ANewPointIsChosenEverySecondTickAndPushedForTwo) {
  world.wobbleTimer = 0;
  world.wobblePoint = 0;
  std::vector<int16_t> points;
  for (int tick = 0; tick < 200; ++tick) {
    game.rules().WobbleBlob();
    points.push_back(world.wobblePoint);
  }
  EXPECT_EQ(points[0], 0) << "point 0 is pushed until the first choice";
  int changes = 0;
  // Odd ticks choose a point and the following even tick keeps it.
  for (size_t n = 1; n + 1 < points.size(); n += 2) {
    EXPECT_EQ(points[n + 1], points[n]) << "tick " << n + 1;
    ASSERT_GE(points[n], 0);
    ASSERT_LE(points[n], 79);
    if (points[n] != points[n - 1]) ++changes;
  }
  // Over 90 of the 99 choices differ from the point before.
  EXPECT_GT(changes, 90);
}

}  // namespace
