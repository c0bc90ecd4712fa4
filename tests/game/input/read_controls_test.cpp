#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"
#include "tests/support/pad_inputs.h"

namespace {

// The headless game's map: joystick buttons 1 to 10 in diagram order.
constexpr uint32_t kUp = 1, kUpRight = 2, kRight = 4, kDownRight = 8, kDown = 16, kDownLeft = 32, kLeft = 64,
                   kUpLeft = 128;
constexpr std::array<uint32_t, kDirections> kDirectionButtons = {kUp,   kUpRight,  kRight, kDownRight,
                                                                 kDown, kDownLeft, kLeft,  kUpLeft};

// The play field shows; each test holds its controls and reads them once.
class ReadControls : public ::testing::Test {
 protected:
  ReadControls() {
    game.Start();
    game.StartPlay();
    // Marks that a pad pair must leave alone.
    world.leadPoint = 33;
    world.lastDirection = 5;
    world.moveX = 77;
    world.moveY = -77;
  }

  void Poll(uint32_t buttons, std::initializer_list<Control> held = {}) {
    game.controls = {};
    game.controls.pad.buttons = buttons;
    for (const Control control : held) game.controls.Hold(control);
    game.rules().ReadControls();
  }

  std::vector<int> Held() const {
    std::vector<int> held;
    for (int d = 0; d < kDirections; ++d) {
      if (world.directionHeld[d]) held.push_back(d);
    }
    return held;
  }

  HeadlessGame game;
  WorldState& world = game.world;
};

TEST_F(ReadControls, PadPairsAtRightAnglesReportTwoDirectionsAndSetNothingElse) {
  struct Case {
    uint32_t buttons;
    int16_t first;
    int16_t second;
  };
  const Case cases[] = {
      {kRight | kUp, 0, 2},           {kUpRight | kUpLeft, 1, 7}, {kDownRight | kUpRight, 1, 3}, {kDown | kRight, 4, 2},
      {kDownLeft | kDownRight, 5, 3}, {kLeft | kDown, 6, 4},      {kDownLeft | kUpLeft, 5, 7},   {kLeft | kUp, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "buttons " << c.buttons);
    Poll(c.buttons);
    EXPECT_EQ(world.directionCount, 2);
    EXPECT_EQ(world.firstDirection, c.first);
    EXPECT_EQ(world.secondDirection, c.second);
    EXPECT_EQ(Held(), (std::vector<int>{std::min(c.first, c.second), std::max(c.first, c.second)}));
    EXPECT_EQ(world.leadPoint, 33);
    EXPECT_EQ(world.lastDirection, 5);
    EXPECT_EQ(world.moveX, 77);
    EXPECT_EQ(world.moveY, -77);
  }
}

TEST_F(ReadControls, OtherPadCombinationsGiveNoDirection) {
  for (const uint32_t buttons : {kUp | kUpRight, kUp | kDown, kLeft | kRight, kUp | kRight | kDown, kUp | 1024u}) {
    Poll(buttons);
    EXPECT_EQ(world.directionCount, 0) << buttons;
    EXPECT_EQ(world.firstDirection, -1) << buttons;
    EXPECT_EQ(world.secondDirection, -1) << buttons;
    EXPECT_TRUE(Held().empty()) << buttons;
  }
}

// One direction, by its pad button or its control: the blob's lead point is
// the outline point facing it (point i sits at 4.5 i degrees clockwise from
// the right), and its step points the same way, 10 straight or 8 and 8 aslant.
TEST_F(ReadControls, ASingleDirectionLeadsFromThePointFacingItAndStepsTowardIt) {
  for (int16_t d = 0; d < kDirections; ++d) {
    for (const bool byPad : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "direction " << d << (byPad ? " by pad" : " by control"));
      world.lastDirection = 5;
      if (byPad) {
        Poll(kDirectionButtons[d]);
      } else {
        Poll(0, {DirectionControl(d)});
      }
      EXPECT_EQ(world.previousDirection, 5);
      EXPECT_EQ(world.directionCount, 1);
      EXPECT_EQ(Held(), std::vector<int>{d});
      EXPECT_EQ(world.firstDirection, d);
      EXPECT_EQ(world.secondDirection, -1);
      EXPECT_EQ(world.lastDirection, d);

      const double facing = std::fmod(45.0 * d + 270.0, 360.0);  // clockwise from the right, y down
      EXPECT_EQ(world.leadPoint * 4.5, facing);
      const double stepAngle = std::fmod(std::atan2(world.moveY, world.moveX) * 180 / std::numbers::pi + 360.0, 360.0);
      EXPECT_NEAR(stepAngle, facing, 1e-9);
      EXPECT_EQ(std::max(std::abs(world.moveX), std::abs(world.moveY)), d % 2 == 0 ? 10 : 8);
    }
  }
}

// Any number of directions may be held; the reading counts them in direction
// order, the first and the last of them reported and the last one steering.
TEST_F(ReadControls, DirectionsHeldTogetherCountInDirectionOrder) {
  struct Case {
    uint32_t buttons;
    std::initializer_list<Control> held;
    int16_t count;
    int16_t first;
    int16_t second;
    int16_t leadPoint;
  };
  const Case cases[] = {
      {0, {Control::Up, Control::Right}, 2, 0, 2, 0},
      {0, {Control::DownLeft, Control::UpRight}, 2, 1, 5, 30},
      {0, {Control::Up, Control::Right, Control::Down}, 3, 0, 4, 20},
      {0, {Control::UpLeft, Control::Up, Control::UpRight, Control::Left}, 4, 0, 7, 50},
      {kUp, {Control::Right}, 2, 0, 2, 0},      // the pad and the controls together
      {kRight, {Control::Right}, 1, 2, -1, 0},  // one direction held both ways is held once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << &c - cases);
    Poll(c.buttons, c.held);
    EXPECT_EQ(world.directionCount, c.count);
    EXPECT_EQ(world.firstDirection, c.first);
    EXPECT_EQ(world.secondDirection, c.second);
    EXPECT_EQ(world.lastDirection, c.second == -1 ? c.first : c.second);
    EXPECT_EQ(world.leadPoint, c.leadPoint);
  }
}

TEST_F(ReadControls, DirectionsAreReadOnlyOnThePlayFieldBeforeAnEatIsCommitted) {
  world.eatTimer = 4;
  Poll(kRight);
  EXPECT_EQ(world.directionCount, 1);
  world.eatTimer = 5;
  Poll(kRight, {Control::Up});
  EXPECT_EQ(world.directionCount, 0);
  EXPECT_EQ(world.firstDirection, -1);

  world.eatTimer = 0;
  for (const Screen screen : {Screen::Title, Screen::LevelComplete}) {
    game.state.screen = screen;
    world.screenDelay = 20;  // keep Start and Select out of it
    Poll(kRight, {Control::Right});
    EXPECT_EQ(world.directionCount, 0);
  }
}

// Quit asks the machine to end the game, and nothing more is read that tick.
TEST_F(ReadControls, QuitAsksToLeaveAndReadsNoDirection) {
  Poll(0, {Control::Quit, Control::Right});
  EXPECT_TRUE(game.events.quit);
  EXPECT_EQ(world.directionCount, 0);

  game.events = {};
  Poll(0, {Control::Right});
  EXPECT_FALSE(game.events.quit);
}

TEST(ReadControlsMasks, AMaskIsMatchedWidenedWithItsSign) {
  HeadlessGame game(HeadlessOptions{.padMapText = "-32768,-1,4,8,16,32,64,128,256,512\r\n"});
  game.Start();
  game.StartPlay();
  game.controls.pad.buttons = 0x8000;
  game.rules().ReadControls();
  EXPECT_EQ(game.world.directionCount, 0);
  game.controls.pad.buttons = 0xFFFF8000u;
  game.rules().ReadControls();
  EXPECT_EQ(game.world.firstDirection, 0);
  game.controls.pad.buttons = 0xFFFFFFFFu;
  game.rules().ReadControls();
  EXPECT_EQ(game.world.firstDirection, 1);
}

TEST(ReadControlsMasks, PairSumsAreTakenWideSoTwoTopButtonsDoNotOverflow) {
  HeadlessGame game(HeadlessOptions{.padMapText = "16384,2,16384,8,16,32,64,128,256,512\r\n"});
  game.Start();
  game.StartPlay();
  game.controls.pad.buttons = 32768;
  EXPECT_NO_THROW(game.rules().ReadControls());
  EXPECT_EQ(game.world.directionCount, 2);
  EXPECT_EQ(game.world.firstDirection, 0);
  EXPECT_EQ(game.world.secondDirection, 2);
}

TEST(ReadControlsMasks, AMaskNeverCapturedMatchesNothing) {
  HeadlessGame game(HeadlessOptions{.padMapText = "0,2,4,8,16,32,64,128,256,0\r\n"});
  game.Start();
  game.Tick(40);  // an idle pad does not hold Start
  EXPECT_EQ(game.CurrentScreen(), Screen::Title);

  game.StartPlay();
  game.rules().ReadControls();
  EXPECT_EQ(game.world.directionCount, 0) << "an idle pad does not hold up";
  game.controls.pad.buttons = kRight;  // right alone is no pair with the empty up
  game.rules().ReadControls();
  EXPECT_EQ(game.world.directionCount, 1);
  EXPECT_EQ(game.world.firstDirection, 2);
}

// Hats and axes hold each direction they name by themselves: a hat's diagonal,
// or a stick pushed aslant, holds the two directions either side of it, the
// pair of an eat, in direction order like two keys. Buttons still pair by sum.
TEST(ReadControlsHatsAndAxes, EachNamedDirectionIsHeldByItself) {
  struct Case {
    const char* map;
    PadInputs pad;
    std::vector<int> held;
  };
  const auto hat = [](uint8_t directions) { return Hat(0, directions); };
  const auto stick = [](int16_t x, int16_t y) { return Axis(0, AxisSides(x)) | Axis(1, AxisSides(y)); };
  const auto buttons = Buttons;
  const char* const hatPad = "hat0.up,1,hat0.right,2,hat0.down,4,hat0.left,8,16,32";
  const char* const stickPad = "axis1-,,axis0+,,axis1+,,axis0-,,16,32";
  const Case cases[] = {
      {hatPad, hat(kHatUp), {0}},
      {hatPad, hat(kHatUp | kHatRight), {0, 2}},
      {hatPad, hat(kHatDown | kHatLeft), {4, 6}},
      {hatPad, hat(0), {}},
      {hatPad, buttons(1), {1}},
      {hatPad, buttons(1 | 2), {1, 3}},
      {hatPad, buttons(1 | 4), {}},
      {stickPad, stick(0, -20000), {0}},
      {stickPad, stick(20000, -20000), {0, 2}},
      {stickPad, stick(-16384, 0), {6}},
      {stickPad, stick(16383, -16383), {}},
      {stickPad, stick(10000, 3000), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.map << " buttons " << c.pad.buttons << " hats " << int{c.pad.hats}
                                      << " axes " << c.pad.axes);
    HeadlessGame game(HeadlessOptions{.padMapText = std::string(c.map)});
    game.Start();
    game.StartPlay();
    game.controls.pad = c.pad;
    game.rules().ReadControls();
    std::vector<int> held;
    for (int d = 0; d < kDirections; ++d) {
      if (game.world.directionHeld[d]) held.push_back(d);
    }
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(game.world.directionCount, static_cast<int16_t>(c.held.size()));
    EXPECT_EQ(game.world.firstDirection, c.held.empty() ? -1 : c.held.front());
    EXPECT_EQ(game.world.secondDirection, c.held.size() < 2 ? -1 : c.held.back());
  }
}

// Buttons 16 to 32 are as good as any: a mask with the top bit plays.
TEST(ReadControlsMasks, ButtonsUpTo32Play) {
  HeadlessGame game(HeadlessOptions{.padMapText = "65536,2,4,8,16,32,64,128,256,2147483648\r\n"});
  game.Start();
  game.controls.pad.buttons = 0x80000000u;
  game.Tick(40);
  EXPECT_NE(game.CurrentScreen(), Screen::Title);
  game.StartPlay();
  game.controls.pad.buttons = 65536;
  game.rules().ReadControls();
  EXPECT_EQ(game.world.firstDirection, 0);
}

}  // namespace
