/*
 * Checks SwallowOrganisms on the OrganismField harness: which small and black organisms lie within
 * the blob's reach, what each kind does to the world, which sounds are asked for and how long
 * soundHoldTicks holds, how the four swallowed slots fill, and when a level or the game ends.
 * Small organisms are taken before black ones, so an effect from an earlier one, such as a
 * yellow's power, counts for later ones in the same call.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/support/organism_field.h"

namespace {

class SwallowOrganisms : public OrganismField {
 protected:
  // With five greens left a single swallowed green does not finish the level unless a test lowers
  // the count.
  SwallowOrganisms() { world.greensLeft = 5; }

  std::array<int16_t, kSwallowedSlots> SlotKinds() const { return world.swallowedKind; }
};

// Reach with the radius 50: size / 2 + 40 must exceed the rounded distance.
TEST_F(SwallowOrganisms, TakesWhatLiesWithinReach) {
  struct Case {
    bool black;
    int16_t size, dx, dy;
    bool taken;
  };
  // Size 30 reaches 15 + 40 = 55, so 54 pixels is taken and 55 is not; the black of size 55
  // reaches 67.5, taking 67 but not 68.
  constexpr std::array<Case, 8> cases = {{
      {false, 30, 54, 0, true},
      {false, 30, 55, 0, false},
      {false, 40, 0, -59, true},
      {false, 40, -60, 0, false},
      {false, 30, 54, 8, false},  // 54.59 rounds to 55
      {false, 30, 54, 7, true},   // 54.45 rounds to 54
      {true, 55, 67, 0, true},
      {true, 55, 0, 68, false},
  }};
  // The power lets blacks be taken, so only distance decides their cases.
  world.powerTicks = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size << " at (" << c.dx << ", " << c.dy << ")");
    const int16_t x = static_cast<int16_t>(kBlobX + c.dx);
    const int16_t y = static_cast<int16_t>(kBlobY + c.dy);
    if (c.black) {
      PlaceBlack(0, x, y, c.size);
    } else {
      PlaceSmall(0, kRed, x, y, c.size);
    }
    game.rules().SwallowOrganisms();
    EXPECT_EQ(c.black ? world.blackAlive[0] : world.smallKind[0],
              c.taken ? int16_t{kEmpty} : (c.black ? kPresent : int16_t{kRed}));
    // Freeing the slots keeps earlier cases from filling them for later ones.
    world.swallowedKind.fill(kEmpty);
  }
}

TEST_F(SwallowOrganisms, EachKindGivesItsEffectSoundAndHold) {
  struct Case {
    int16_t kind;
    SoundEffect sound;
    int16_t hold;
  };
  // Green lowers greensLeft with a hold of 5; the others hold 8 and add 200 ticks of speed or
  // shield, set 200 of power, or give 90 health.
  for (const Case c :
       {Case{kGreen, SoundEffect::Pop1, 5}, Case{kRed, SoundEffect::Speed, 8}, Case{kBlue, SoundEffect::Shield, 8},
        Case{kYellow, SoundEffect::Power, 8}, Case{kLightBlue, SoundEffect::Health, 8}}) {
    SCOPED_TRACE(SoundEffectFile(c.sound));
    Forget();
    world.greensLeft = 5;
    world.speedTicks = 30;  // power-ups of one colour add up
    world.shieldTicks = 40;
    world.powerTicks = 0;
    world.health = 500;
    world.swallowedKind.fill(kEmpty);
    PlaceSmall(7, c.kind, 410, 290, 33);
    game.rules().SwallowOrganisms();

    EXPECT_EQ(world.smallKind[7], kEmpty);
    EXPECT_EQ(Asked(), SoundList{c.sound});
    EXPECT_EQ(world.soundHoldTicks, c.hold);
    EXPECT_EQ(world.greensLeft, c.kind == kGreen ? 4 : 5);
    EXPECT_EQ(world.speedTicks, c.kind == kRed ? 230 : 30);
    EXPECT_EQ(world.shieldTicks, c.kind == kBlue ? 240 : 40);
    EXPECT_EQ(world.powerTicks, c.kind == kYellow ? 200 : 0);
    EXPECT_EQ(world.health, c.kind == kLightBlue ? 590 : 500);
    EXPECT_EQ(world.swallowedKind[0], c.kind);
    EXPECT_EQ(world.swallowedX[0], 410);
    EXPECT_EQ(world.swallowedY[0], 290);
    EXPECT_EQ(world.swallowedSize[0], 33);
  }
}

TEST_F(SwallowOrganisms, HealthNeverPassesFullHealth) {
  // Light blue adds 90, cut at 800: 709 ends at 799, 710 and 750 at 800.
  for (const auto& [before, after] :
       {std::pair{750, 800}, std::pair{700, 790}, std::pair{710, 800}, std::pair{709, 799}, std::pair{800, 800}}) {
    world.health = static_cast<int16_t>(before);
    PlaceSmall(0, kLightBlue, kBlobX, kBlobY);
    game.rules().SwallowOrganisms();
    EXPECT_EQ(world.health, after) << "from " << before;
  }
}

TEST_F(SwallowOrganisms, TakesInIndexOrderAndTheLastSoundStands) {
  PlaceSmall(3, kRed, 420, 300);
  PlaceSmall(9, kGreen, 380, 300);
  PlaceSmall(20, kBlue, 800, 600);  // out of reach
  game.rules().SwallowOrganisms();
  // Slot 3 comes before slot 9, so Speed plays before Pop1 and the green's hold of 5 replaces the
  // red's 8.
  EXPECT_EQ(Asked(), (SoundList{SoundEffect::Speed, SoundEffect::Pop1}));
  EXPECT_EQ(world.soundHoldTicks, 5);
  EXPECT_EQ(SlotKinds(), (std::array<int16_t, 4>{kRed, kGreen, kEmpty, kEmpty}));
  EXPECT_EQ(world.smallKind[20], kBlue);
}

TEST_F(SwallowOrganisms, BlackOrganismsOnlyWithThePower) {
  PlaceBlack(2, 430, 300, 45);
  game.rules().SwallowOrganisms();
  EXPECT_EQ(world.blackAlive[2], kPresent);
  EXPECT_TRUE(Asked().empty());

  // A yellow taken first gives the power the black organisms need, in the same swallow.
  PlaceSmall(0, kYellow, 370, 300, 34);
  game.rules().SwallowOrganisms();
  EXPECT_EQ(world.powerTicks, 200);
  EXPECT_EQ(world.blackAlive[2], kEmpty);
  // The black's Pop2 follows the yellow's Power, and its hold of 5 replaces the 8.
  EXPECT_EQ(Asked(), (SoundList{SoundEffect::Power, SoundEffect::Pop2}));
  EXPECT_EQ(world.soundHoldTicks, 5);
  EXPECT_EQ(SlotKinds(), (std::array<int16_t, 4>{kYellow, kBlack, kEmpty, kEmpty}));
  EXPECT_EQ(world.swallowedX[1], 430);
  EXPECT_EQ(world.swallowedSize[1], 45);
}

TEST_F(SwallowOrganisms, AFifthOrganismGetsNoSlotButItsEffect) {
  world.greensLeft = 6;
  // Greens go in slots 0 to 8, 5 pixels apart; six left, so the fifth does not end the level.
  for (int i = 0; i < 5; ++i) PlaceSmall(i * 2, kGreen, static_cast<int16_t>(390 + 5 * i), 300, 30);
  game.rules().SwallowOrganisms();
  EXPECT_EQ(world.greensLeft, 1);
  EXPECT_EQ(Asked(), SoundList(5, SoundEffect::Pop1));
  // Only four take a slot: the green at 410 still counts and sounds but is stored nowhere.
  EXPECT_EQ(SlotKinds(), (std::array<int16_t, 4>{kGreen, kGreen, kGreen, kGreen}));
  EXPECT_EQ(world.swallowedX, (std::array<int16_t, 4>{390, 395, 400, 405}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(world.smallKind[i * 2], kEmpty);
}

TEST_F(SwallowOrganisms, LastGreenCompletesTheLevelOrWinsOnTheLast) {
  for (int16_t level = 1; level <= kLastLevel; ++level) {
    SCOPED_TRACE(level);
    Forget();
    // Each pass restores the play screen and playing, which the previous pass ended.
    game.state.screen = Screen::Play;
    world.playing = true;
    world.level = level;
    world.greensLeft = 1;
    world.swallowedKind.fill(kEmpty);
    PlaceSmall(0, kGreen, kBlobX, kBlobY);
    game.rules().SwallowOrganisms();
    EXPECT_EQ(game.CurrentScreen(), level == kLastLevel ? Screen::YouWin : Screen::LevelComplete);
    EXPECT_FALSE(world.playing);
    // The win holds sound for 10 ticks, a level's end for 8, and the level number is left as it
    // was.
    EXPECT_EQ(world.soundHoldTicks, level == kLastLevel ? 10 : 8);
    EXPECT_EQ(Asked(), (SoundList{SoundEffect::Pop1, SoundEffect::Win}));
    EXPECT_EQ(world.level, level);
  }
}

// With no greens left, every further small organism repeats the level's end.
TEST_F(SwallowOrganisms, AnOrganismAfterTheLastGreenEndsTheLevelAgain) {
  world.greensLeft = 1;
  PlaceSmall(4, kGreen, 410, 300);
  PlaceSmall(6, kRed, 390, 300);
  game.rules().SwallowOrganisms();
  // The red taken after the last green still gives its 200 speed ticks and repeats Win.
  EXPECT_EQ(Asked(), (SoundList{SoundEffect::Pop1, SoundEffect::Win, SoundEffect::Speed, SoundEffect::Win}));
  EXPECT_EQ(world.speedTicks, 200);
  EXPECT_EQ(world.soundHoldTicks, 8);
  EXPECT_EQ(game.CurrentScreen(), Screen::LevelComplete);
}

// An eat finishing after the health ran out still swallows, and the last green
// brings up the level's end over the game-over picture.
TEST_F(SwallowOrganisms, AFollowThroughAfterGameOverCanStillCompleteTheLevel) {
  game.rules().ShowGameOverScreen();
  world.greensLeft = 1;
  PlaceSmall(0, kGreen, kBlobX, kBlobY);
  game.rules().SwallowOrganisms();
  EXPECT_EQ(game.CurrentScreen(), Screen::LevelComplete);
  // Lose comes from ShowGameOverScreen; the swallow after it still plays Pop1 and Win.
  EXPECT_EQ(Asked(), (SoundList{SoundEffect::Lose, SoundEffect::Pop1, SoundEffect::Win}));
}

TEST_F(SwallowOrganisms, NothingInReachChangesNothing) {
  PlaceSmall(0, kGreen, 100, 100);
  // Both are out of reach, and powerTicks 50 would let the black be taken if it were near.
  PlaceBlack(0, 700, 500);
  world.powerTicks = 50;
  game.rules().SwallowOrganisms();
  EXPECT_EQ(world.smallKind[0], kGreen);
  EXPECT_EQ(world.blackAlive[0], kPresent);
  EXPECT_EQ(world.greensLeft, 5);
  EXPECT_EQ(SlotKinds(), (std::array<int16_t, 4>{kEmpty, kEmpty, kEmpty, kEmpty}));
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
}

}  // namespace
