#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "headless/headless_game.h"

namespace {

// The headless game's map: joystick buttons 1 to 10 in diagram order.
constexpr uint32_t kUp = 1, kUpRight = 2, kRight = 4, kDownRight = 8, kDown = 16, kDownLeft = 32, kLeft = 64,
                   kUpLeft = 128;

// The play field shows; each test holds its controls and polls once.
class ReadControls : public ::testing::Test {
 protected:
  ReadControls() {
    game.Start();
    game.keyboard.Hold(Key::Enter);
    game.Tick();
    game.keyboard.Release(Key::Enter);
    // Marks that a pad pair must leave alone.
    world.leadPoint = 33;
    world.lastDirection = 5;
    world.moveX = 77;
    world.moveY = -77;
  }

  void Poll(uint32_t buttons, std::initializer_list<Key> keys = {}) {
    game.pad.buttons = buttons;
    game.keyboard.ReleaseAll();
    for (const Key key : keys) game.keyboard.Hold(key);
    game.form.ReadControls();
  }

  std::vector<int> Held() const {
    std::vector<int> held;
    for (int d = 0; d < kDirections; ++d) {
      if (world.directionHeld[d] == kTrue) held.push_back(d);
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
      {kRight | kUp, 0, 2},          {kUpRight | kUpLeft, 1, 7},    {kDownRight | kUpRight, 1, 3},
      {kDown | kRight, 4, 2},        {kDownLeft | kDownRight, 5, 3}, {kLeft | kDown, 6, 4},
      {kDownLeft | kUpLeft, 5, 7},   {kLeft | kUp, 0, 6},
  };
  for (const Case& c : cases) {
    Poll(c.buttons);
    EXPECT_EQ(world.directionCount, 2) << c.buttons;
    EXPECT_EQ(world.firstDirection, c.first) << c.buttons;
    EXPECT_EQ(world.secondDirection, c.second) << c.buttons;
    EXPECT_EQ(Held(), (std::vector<int>{std::min(c.first, c.second), std::max(c.first, c.second)})) << c.buttons;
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

TEST_F(ReadControls, ASingleButtonOrKeyTakesItsDirectionFromTheTable) {
  struct Case {
    uint32_t buttons;
    Key key;
    int16_t leadPoint;
    int16_t moveX;
    int16_t moveY;
  };
  const Case cases[] = {
      {kUp, Key::Numpad8, 60, 0, -10},       {kUpRight, Key::Numpad9, 70, 8, -8}, {kRight, Key::Numpad6, 0, 10, 0},
      {kDownRight, Key::Numpad3, 10, 8, 8},  {kDown, Key::Numpad2, 20, 0, 10},    {kDownLeft, Key::Numpad1, 30, -8, 8},
      {kLeft, Key::Numpad4, 40, -10, 0},     {kUpLeft, Key::Numpad7, 50, -8, -8},
  };
  for (int16_t d = 0; d < kDirections; ++d) {
    const Case& c = cases[d];
    for (const bool byKey : {false, true}) {
      world.lastDirection = 5;
      if (byKey) {
        Poll(0, {c.key});
      } else {
        Poll(c.buttons);
      }
      EXPECT_EQ(world.previousDirection, 5);
      EXPECT_EQ(world.directionCount, 1) << d;
      EXPECT_EQ(Held(), std::vector<int>{d});
      EXPECT_EQ(world.firstDirection, d);
      EXPECT_EQ(world.secondDirection, -1);
      EXPECT_EQ(world.lastDirection, d);
      EXPECT_EQ(world.leadPoint, c.leadPoint) << d;
      EXPECT_EQ(world.moveX, c.moveX) << d;
      EXPECT_EQ(world.moveY, c.moveY) << d;
    }
  }
}

TEST_F(ReadControls, KeysHeldTogetherAreSingleDirectionsInTableOrder) {
  struct Case {
    uint32_t buttons;
    std::initializer_list<Key> keys;
    int16_t count;
    int16_t first;
    int16_t second;
    int16_t last;
    int16_t leadPoint;
    int16_t moveX;
    int16_t moveY;
  };
  const Case cases[] = {
      {0, {Key::Numpad8, Key::Numpad6}, 2, 0, 2, 2, 0, 10, 0},
      {0, {Key::Numpad6, Key::Numpad8}, 2, 0, 2, 2, 0, 10, 0},
      {0, {Key::Numpad1, Key::Numpad9}, 2, 1, 5, 5, 30, -8, 8},
      {0, {Key::Numpad8, Key::Numpad6, Key::Numpad2}, 3, 0, 4, 4, 20, 0, 10},
      {0, {Key::Numpad7, Key::Numpad8, Key::Numpad9, Key::Numpad4}, 4, 0, 7, 7, 50, -8, -8},
      {kUp, {Key::Numpad6}, 2, 0, 2, 2, 0, 10, 0},  // pad and keyboard together
      {kRight, {Key::Numpad6}, 1, 2, -1, 2, 0, 10, 0},
  };
  for (const Case& c : cases) {
    Poll(c.buttons, c.keys);
    EXPECT_EQ(world.directionCount, c.count);
    EXPECT_EQ(world.firstDirection, c.first);
    EXPECT_EQ(world.secondDirection, c.second);
    EXPECT_EQ(world.lastDirection, c.last);
    EXPECT_EQ(world.leadPoint, c.leadPoint);
    EXPECT_EQ(world.moveX, c.moveX);
    EXPECT_EQ(world.moveY, c.moveY);
  }
}

TEST_F(ReadControls, TheLetterBlockAndTheArrowsHoldDirectionsAsTheNumberPadDoes) {
  struct Case {
    std::initializer_list<Key> keys;
    std::vector<int> held;
    int16_t first;
    int16_t second;
  };
  const Case cases[] = {
      // Q W E / A D / Z X C stand where 7 8 9 / 4 6 / 1 2 3 do: D crawls right.
      {{Key::W}, {0}, 0, -1},
      {{Key::E}, {1}, 1, -1},
      {{Key::D}, {2}, 2, -1},
      {{Key::C}, {3}, 3, -1},
      {{Key::X}, {4}, 4, -1},
      {{Key::Z}, {5}, 5, -1},
      {{Key::A}, {6}, 6, -1},
      {{Key::Q}, {7}, 7, -1},
      // The arrows are the four straight directions.
      {{Key::Up}, {0}, 0, -1},
      {{Key::Right}, {2}, 2, -1},
      {{Key::Down}, {4}, 4, -1},
      {{Key::Left}, {6}, 6, -1},
      // Two keys that flank a direction, whichever block each is on: E + C eat
      // right, Up + Right eat up-right, A + Down eat down-left.
      {{Key::E, Key::C}, {1, 3}, 1, 3},
      {{Key::Up, Key::Right}, {0, 2}, 0, 2},
      {{Key::A, Key::Down}, {4, 6}, 4, 6},
      {{Key::Numpad9, Key::C}, {1, 3}, 1, 3},
      {{Key::Q, Key::Up, Key::E}, {0, 1, 7}, 0, 7},
      // Keys of one direction hold it once: D + 6 + Right is right.
      {{Key::D, Key::Numpad6}, {2}, 2, -1},
      {{Key::D, Key::Numpad6, Key::Right}, {2}, 2, -1},
      {{Key::W, Key::Up, Key::Numpad6, Key::Right}, {0, 2}, 0, 2},
  };
  for (const Case& c : cases) {
    Poll(0, c.keys);
    SCOPED_TRACE(::testing::PrintToString(c.held));
    EXPECT_EQ(Held(), c.held);
    EXPECT_EQ(world.directionCount, static_cast<int16_t>(c.held.size()));
    EXPECT_EQ(world.firstDirection, c.first);
    EXPECT_EQ(world.secondDirection, c.second);
    EXPECT_EQ(world.lastDirection, c.held.back());
  }
}

TEST_F(ReadControls, DirectionsAreReadOnlyOnThePlayFieldBeforeAnEatIsCommitted) {
  world.eatTimer = 4;
  Poll(kRight);
  EXPECT_EQ(world.directionCount, 1);
  world.eatTimer = 5;
  Poll(kRight, {Key::Numpad8});
  EXPECT_EQ(world.directionCount, 0);
  EXPECT_EQ(world.firstDirection, -1);

  world.eatTimer = 0;
  for (const Screen screen : {Screen::Title, Screen::LevelComplete}) {
    game.state.screen = screen;
    world.screenDelay = 20;  // keep Start and Select out of it
    Poll(kRight, {Key::Numpad6});
    EXPECT_EQ(world.directionCount, 0);
  }
}

TEST_F(ReadControls, EscapeClosesTheWindow) {
  Poll(0, {Key::Escape});
  EXPECT_TRUE(game.window.closed);
}

// These run with maps other than the headless game's own: started, then Enter.
void StartPlaying(HeadlessGame& game) {
  game.keyboard.Hold(Key::Enter);
  game.Tick();
  game.keyboard.Release(Key::Enter);
}

TEST(ReadControlsMasks, AMaskIsMatchedWidenedWithItsSign) {
  HeadlessGame game(HeadlessOptions{.padMapText = "-32768,-1,4,8,16,32,64,128,256,512\r\n"});
  game.Start();
  StartPlaying(game);
  game.pad.buttons = 0x8000;
  game.form.ReadControls();
  EXPECT_EQ(game.world.directionCount, 0);
  game.pad.buttons = 0xFFFF8000u;
  game.form.ReadControls();
  EXPECT_EQ(game.world.firstDirection, 0);
  game.pad.buttons = 0xFFFFFFFFu;
  game.form.ReadControls();
  EXPECT_EQ(game.world.firstDirection, 1);
}

TEST(ReadControlsMasks, PairSumsAreTakenWideSoTwoTopButtonsDoNotOverflow) {
  HeadlessGame game(HeadlessOptions{.padMapText = "16384,2,16384,8,16,32,64,128,256,512\r\n"});
  game.Start();
  StartPlaying(game);
  game.pad.buttons = 32768;
  EXPECT_NO_THROW(game.form.ReadControls());
  EXPECT_EQ(game.world.directionCount, 2);
  EXPECT_EQ(game.world.firstDirection, 0);
  EXPECT_EQ(game.world.secondDirection, 2);
}

TEST(ReadControlsMasks, AMaskNeverCapturedMatchesNothing) {
  HeadlessGame game(HeadlessOptions{.padMapText = "0,2,4,8,16,32,64,128,256,0\r\n"});
  game.Start();
  game.Tick(40);  // an idle pad does not hold Start
  EXPECT_EQ(game.CurrentScreen(), Screen::Title);

  StartPlaying(game);
  game.form.ReadControls();
  EXPECT_EQ(game.world.directionCount, 0) << "an idle pad does not hold up";
  game.pad.buttons = kRight;  // right alone is no pair with the empty up
  game.form.ReadControls();
  EXPECT_EQ(game.world.directionCount, 1);
  EXPECT_EQ(game.world.firstDirection, 2);
}

}  // namespace
