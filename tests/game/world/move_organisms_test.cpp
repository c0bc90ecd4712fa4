/*
 * Tests the rule that moves every organism one tick. Each test places organisms in slots of the
 * fixture's shared world, sets the blob's position and the counters it depends on, then calls
 * rules().MoveOrganisms() once or twice. It then reads back positions, directions, speeds, health,
 * cooldowns, outline bulges and the sounds asked for. The world carries over from call to call, so
 * loops reset whatever an earlier pass changed. The fixture's `draws` generator is seeded as the
 * game's is, which lets the dent test predict the game's random draws by making them in the same
 * order.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/world/numbers.h"
#include "tests/support/organism_field.h"

namespace {

using MoveOrganisms = OrganismField;

// One axis of one organism far from the blob, moving for one tick.
struct AxisCase {
  const char* name;
  bool black;
  // Picks the axis the case moves on; the other axis is given direction 0 and a fixed coordinate.
  bool yAxis;
  int16_t position, direction;
  double speed;
  int16_t wantPosition, wantDirection;
  double wantSpeed;
};

// Row 1: a small organism at 798 moving right at 4 ends at 799, heading left at 3. Row 8, a black
// organism from the same start, ends at 800 at 2. Last row: 100 + 2.5 = 102.5 rounds half to even,
// giving 102.
constexpr std::array<AxisCase, 12> kAxisCases = {{
    {"small past the right edge turns back in the same tick", false, false, 798, 1, 4.0, 799, -1, 3.0},
    {"small at 3.5 keeps its speed at the edge", false, false, 798, 1, 3.5, 798, -1, 3.5},
    {"small landing on the edge goes on", false, false, 797, 1, 3.0, 800, 1, 3.0},
    {"small past 0 turns for the next tick", false, false, 2, -1, 4.0, -2, 1, 3.0},
    {"small past the bottom edge", false, true, 598, 1, 4.0, 599, -1, 3.0},
    {"small rounding onto the top edge goes on", false, true, 3, -1, 3.5, 0, -1, 3.5},
    {"small without direction stays", false, false, 100, 0, 4.0, 100, 0, 4.0},
    {"black past the right edge slows by 2", true, false, 798, 1, 4.0, 800, -1, 2.0},
    {"black at 3.5 keeps its speed", true, false, 798, 1, 3.5, 798, -1, 3.5},
    {"black past 0 slows by 2", true, false, 2, -1, 4.0, -2, 1, 2.0},
    {"black past the bottom edge", true, true, 598, 1, 5.0, 600, -1, 3.0},
    {"black rounds halves to even", true, true, 100, 1, 2.5, 102, 1, 2.5},
}};

TEST_F(MoveOrganisms, EachAxisBouncesOffTheEdgesAndSlowsWhenFast) {
  for (const AxisCase& c : kAxisCases) {
    SCOPED_TRACE(c.name);
    // Empties every slot, so only slot 0 moves and nothing is left from the previous row.
    world.smallKind.fill(kEmpty);
    world.blackAlive.fill(kEmpty);
    // Far from the blob in its corner of the field; the other axis stands still.
    const int16_t otherX = 60, otherY = 560;
    if (c.black) {
      PlaceBlack(0, c.yAxis ? otherX : c.position, c.yAxis ? c.position : otherY, 50, c.yAxis ? 0 : c.direction,
                 c.yAxis ? c.direction : 0, c.speed, c.speed);
    } else {
      PlaceSmall(0, kGreen, c.yAxis ? otherX : c.position, c.yAxis ? c.position : otherY, 30, c.yAxis ? 0 : c.direction,
                 c.yAxis ? c.direction : 0, c.speed, c.speed);
    }
    // Puts the blob far from the organism: 460 away on y for x cases and 640 on x for y cases.
    // That is well past the reach of about 65 to 70, so no flee or touch alters the axis under
    // test.
    world.blobX = c.yAxis ? 700 : 400;
    world.blobY = c.yAxis ? 300 : 100;
    game.rules().MoveOrganisms();

    // Reads back the array that matches the case's kind and axis.
    const int16_t position =
        c.black ? (c.yAxis ? world.blackY[0] : world.blackX[0]) : (c.yAxis ? world.smallY[0] : world.smallX[0]);
    const int16_t direction = c.black ? (c.yAxis ? world.blackDirY[0] : world.blackDirX[0])
                                      : (c.yAxis ? world.smallDirY[0] : world.smallDirX[0]);
    const double speed = c.black ? (c.yAxis ? world.blackSpeedY[0] : world.blackSpeedX[0])
                                 : (c.yAxis ? world.smallSpeedY[0] : world.smallSpeedX[0]);
    EXPECT_EQ(position, c.wantPosition);
    EXPECT_EQ(direction, c.wantDirection);
    EXPECT_EQ(speed, c.wantSpeed);
  }
}

// Speeds rise by 1, with x capped at 5 (4.5 + 1 would be 5.5). The organism then moves with the
// new values: 420 + 5 = 425 and 300 - 4 = 296.
TEST_F(MoveOrganisms, SmallOrganismsFleeAndSpeedUpToFive) {
  // Right of the blob and level with it: x turns away, y keeps its course.
  PlaceSmall(0, kGreen, 420, kBlobY, 30, -1, -1, 4.5, 3.0);
  game.rules().MoveOrganisms();
  EXPECT_EQ(world.smallDirX[0], 1);
  EXPECT_EQ(world.smallDirY[0], -1);
  EXPECT_EQ(world.smallSpeedX[0], 5.0);
  EXPECT_EQ(world.smallSpeedY[0], 4.0);
  EXPECT_EQ(world.smallX[0], 425);
  EXPECT_EQ(world.smallY[0], 296);

  // Above and left of the blob.
  PlaceSmall(1, kRed, 380, 290, 30, 1, 1, 2.0, 2.0);
  game.rules().MoveOrganisms();
  EXPECT_EQ(world.smallDirX[1], -1);
  EXPECT_EQ(world.smallDirY[1], -1);
}

TEST_F(MoveOrganisms, SmallOrganismsFleeOnlyWithinReachAndBeforeTheLunge) {
  struct Case {
    int16_t distance;
    int16_t size;
    int16_t eatTimer;
    bool flees;
  };
  // Size 30: reach 15 + 50 = 65; size 35: 67.5.
  for (const Case c : {Case{64, 30, 0, true}, Case{65, 30, 0, false}, Case{67, 35, 0, true}, Case{68, 35, 0, false},
                       Case{20, 30, 6, true}, Case{20, 30, 7, false}}) {
    SCOPED_TRACE(::testing::Message() << "distance " << c.distance << " eatTimer " << c.eatTimer);
    // Placed level with the blob and heading toward it. Fleeing shows as direction 1 and speed 2 +
    // 1 = 3.
    PlaceSmall(0, kGreen, static_cast<int16_t>(kBlobX + c.distance), kBlobY, c.size, -1, 0, 2.0, 2.0);
    world.eatTimer = c.eatTimer;
    game.rules().MoveOrganisms();
    EXPECT_EQ(world.smallDirX[0], c.flees ? 1 : -1);
    EXPECT_EQ(world.smallSpeedX[0], c.flees ? 3.0 : 2.0);
  }
}

// A black organism of size 50 reaches 50 / 2.5 + 50 = 70.
TEST_F(MoveOrganisms, BlackOrganismTouchesWithinItsReach) {
  // 50 / 2.5 + 50 = 70, so 69 touches and 70, being not less than the reach, does not.
  for (const auto& [distance, touches] : {std::pair{69, true}, std::pair{70, false}}) {
    PlaceBlack(0, static_cast<int16_t>(kBlobX + distance), kBlobY, 50, -1, 0, 3.0, 3.0);
    // Restored each pass, since a touch takes 100 health and starts the hit cooldown.
    world.health = 800;
    world.hitCooldown = 0;
    game.rules().MoveOrganisms();
    EXPECT_EQ(world.health, touches ? 700 : 800) << distance;
  }
}

struct Protection {
  const char* name;
  int16_t shieldTicks, powerTicks, eatTimer;
  bool bounces, speedsUp, hurts;  // hurts: sound, dents and damage
};

// Shield stops only the hurt. Power also stops the speed-up, and with eatTimer 7 or more the
// bounce too. The last row shows a single power tick is enough.
constexpr std::array<Protection, 5> kProtections = {{
    {"unprotected", 0, 0, 0, true, true, true},
    {"shield", 200, 0, 0, true, true, false},
    {"power", 0, 200, 6, true, false, false},
    {"power while lunging", 0, 200, 7, false, false, false},
    {"shield and power while lunging", 150, 1, 30, false, false, false},
}};

TEST_F(MoveOrganisms, ATouchBouncesHurtsAndDentsUnlessProtected) {
  for (const Protection& p : kProtections) {
    SCOPED_TRACE(p.name);
    Forget();
    world.ringBulge.fill(0);
    world.health = 800;
    world.hitCooldown = 0;
    world.hurtSoundCooldown = 0;
    world.shieldTicks = p.shieldTicks;
    world.powerTicks = p.powerTicks;
    world.eatTimer = p.eatTimer;
    // Right of the blob, heading into it.
    PlaceBlack(0, 440, 280, 50, -1, 1, 3.0, 3.0);
    game.rules().MoveOrganisms();

    EXPECT_EQ(world.blackDirX[0], p.bounces ? 1 : -1);
    EXPECT_EQ(world.blackDirY[0], p.bounces ? -1 : 1);
    EXPECT_EQ(world.blackSpeedX[0], p.speedsUp ? 4.0 : 3.0);
    EXPECT_EQ(world.blackSpeedY[0], p.speedsUp ? 4.0 : 3.0);
    EXPECT_EQ(Asked(), p.hurts ? SoundList{SoundEffect::Die} : SoundList{});
    // A hurt sets the sound cooldown to 7 and the hit cooldown to 8, and takes 100 health.
    EXPECT_EQ(world.hurtSoundCooldown, p.hurts ? 7 : 0);
    EXPECT_EQ(world.health, p.hurts ? 700 : 800);
    EXPECT_EQ(world.hitCooldown, p.hurts ? 8 : 0);
    bool dented = false;
    for (float bulge : world.ringBulge) dented = dented || bulge != 0;
    EXPECT_EQ(dented, p.hurts);
  }
}

TEST_F(MoveOrganisms, ABlackTouchingAtTopSpeedMovesSevenThenIsCappedAtSix) {
  world.shieldTicks = 200;  // keeps the dents out of the way
  // It is already heading away from the blob, so its directions stay. After the touch both axes
  // have moved 7, from 430,320 to 437,327.
  PlaceBlack(0, 430, kBlobY + 20, 50, 1, 1, 6.5, 6.0);
  game.rules().MoveOrganisms();
  EXPECT_EQ(world.blackX[0], 437);
  EXPECT_EQ(world.blackY[0], 327);
  EXPECT_EQ(world.blackSpeedX[0], 7.0);

  // Out of reach on its next turn: capped back to 6 before it moves.
  world.blobX = 100;
  game.rules().MoveOrganisms();
  EXPECT_EQ(world.blackX[0], 443);
  EXPECT_EQ(world.blackSpeedX[0], 6.0);
  EXPECT_EQ(world.blackSpeedY[0], 6.0);
}

TEST_F(MoveOrganisms, AMotionlessBlackStartsMovingAtItsFirstTouch) {
  // At 300,100 it is beyond reach, so with direction 0 it does not move.
  PlaceBlack(0, 300, 100, 50, 0, 0, 3.0, 3.0);
  game.rules().MoveOrganisms();
  EXPECT_EQ(world.blackX[0], 300);
  EXPECT_EQ(world.blackY[0], 100);

  // At dx -50, dy -40 it is about 64 away. The touch sets directions away from the blob (-1,-1)
  // and speeds of 4, giving 346,256.
  PlaceBlack(0, 350, 260, 50, 0, 0, 3.0, 3.0);
  game.rules().MoveOrganisms();
  EXPECT_EQ(world.blackDirX[0], -1);
  EXPECT_EQ(world.blackDirY[0], -1);
  EXPECT_EQ(world.blackX[0], 346);
  EXPECT_EQ(world.blackY[0], 256);
}

// The first in slot order takes the health and sets the cooldown; the others
// in the same tick take nothing but still dent the outline.
TEST_F(MoveOrganisms, OnlyTheFirstOfSeveralTouchingBlacksTakesHealth) {
  // `alone` copies the world while only slot 4 is placed, so it shows what one toucher does by
  // itself.
  PlaceBlack(4, 440, kBlobY, 50, -1, 0, 3.0, 3.0);
  HeadlessGame alone;
  alone.rules().SpawnOrganisms(kNoOrganisms);  // seeded as this field's generator: the same dents
  alone.world = world;

  // Also touches, from the left, heading right; its bounce flips it to -1.
  PlaceBlack(11, 360, kBlobY, 50, 1, 0, 3.0, 3.0);
  game.rules().MoveOrganisms();
  alone.rules().MoveOrganisms();

  EXPECT_EQ(world.blackDirX[11], -1);
  EXPECT_EQ(world.health, 700);
  EXPECT_EQ(world.hitCooldown, 8);
  EXPECT_EQ(alone.world.health, 700);
  EXPECT_NE(world.ringBulge, alone.world.ringBulge) << "the second black organism dents too";
  EXPECT_EQ(Asked(), SoundList{SoundEffect::Die});
}

TEST_F(MoveOrganisms, TheGraceAfterASpawnKeepsHealthButNotSoundOrDents) {
  // A running hit cooldown blocks the damage and is not reset to 8. The sound and the dents still
  // happen.
  world.hitCooldown = 30;
  PlaceBlack(0, 440, kBlobY, 50, -1, 0, 3.0, 3.0);
  game.rules().MoveOrganisms();
  EXPECT_EQ(world.health, 800);
  EXPECT_EQ(world.hitCooldown, 30);
  EXPECT_EQ(Asked(), SoundList{SoundEffect::Die});
  bool dented = false;
  for (float bulge : world.ringBulge) dented = dented || bulge != 0;
  EXPECT_TRUE(dented);
}

TEST_F(MoveOrganisms, TheHurtSoundWaitsForItsCooldown) {
  // A running sound cooldown silences the touch and is left at 3; the damage still lands.
  world.hurtSoundCooldown = 3;
  PlaceBlack(0, 440, kBlobY, 50, -1, 0, 3.0, 3.0);
  game.rules().MoveOrganisms();
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(world.hurtSoundCooldown, 3);
  EXPECT_EQ(world.health, 700);
}

// Each of the eight dents draws depth, target, source in that order and lifts
// the target to the source's bulge plus the depth, one after the other.
TEST_F(MoveOrganisms, DentsCopyABulgeAndAddToIt) {
  // Varied starting bulges, so copying the wrong source would show.
  for (int k = 0; k < kRingPoints; ++k) world.ringBulge[k] = static_cast<float>(k % 7) * 0.5f;
  std::array<float, kRingPoints> expected = world.ringBulge;
  // Mirrors the game's eight dents in its draw order. `expected` is updated in place, so a later
  // dent can copy an earlier one's result.
  for (int dent = 0; dent < 8; ++dent) {
    const double depth = 18 * draws.Rnd();
    const int target = static_cast<int>(RoundHalfEven(79 * draws.Rnd()));
    const int source = static_cast<int>(RoundHalfEven(79 * draws.Rnd()));
    expected[target] = static_cast<float>(depth + expected[source]);
  }
  PlaceBlack(0, 440, kBlobY, 50, -1, 0, 3.0, 3.0);
  game.rules().MoveOrganisms();
  EXPECT_EQ(world.ringBulge, expected);
}

TEST_F(MoveOrganisms, EmptySlotsAreLeftAlone) {
  // Slot 0 is set to empty, and the black slot is emptied after PlaceBlack marks it alive. Both
  // sit where a live organism would flee or touch.
  PlaceSmall(0, kEmpty, 420, kBlobY, 30, 1, 1, 2.0, 2.0);
  PlaceBlack(0, 440, kBlobY, 50, 1, 1, 3.0, 3.0);
  world.blackAlive[0] = kEmpty;
  game.rules().MoveOrganisms();
  EXPECT_EQ(world.smallX[0], 420);
  EXPECT_EQ(world.smallSpeedX[0], 2.0);
  EXPECT_EQ(world.blackX[0], 440);
  EXPECT_EQ(world.health, 800);
  EXPECT_TRUE(Asked().empty());
}

}  // namespace
