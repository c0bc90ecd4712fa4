#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

namespace {

std::array<int16_t, 10> Masks(const WorldState& w) {
  return {w.padUp,       w.padUpRight, w.padRight,  w.padDownRight, w.padDown,
          w.padDownLeft, w.padLeft,    w.padUpLeft, w.padSelect,    w.padStart};
}

TEST(LoadPadButtonMap, ReadsTheTenMasksInDiagramOrder) {
  HeadlessGame game(HeadlessOptions{.padMapText = "1\r\n2\r\n4\r\n8\r\n16\r\n32\r\n64\r\n128\r\n256\r\n512\r\n"});
  game.Start();
  EXPECT_EQ(Masks(game.world), (std::array<int16_t, 10>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512}));
  EXPECT_EQ(game.errors.str(), "");
}

// Without a usable map the game says why, no button of the pad does anything,
// and the game is played with the controls alone.
TEST(LoadPadButtonMap, WithoutAUsableMapTheGameSaysWhyAndThePadHoldsNothing) {
  struct Case {
    std::optional<std::string> text;
    std::string problem;  // after the file's path
  };
  const Case cases[] = {
      {std::nullopt, "no pad button map found at {}; Stepgrid makes one"},
      {"1,2,4\r\n", "{}: holds 3 items, but a pad button map needs 10"},
      {"1,2,4,8,16,32,six,128,256,512\r\n", "{}: item 7 (\"six\", left) is not a number"},
      {"1,2,4,8,16,32,64,128,256,65536\r\n", "{}: item 10 (\"65536\", Start) does not fit in 16 bits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    HeadlessGame game(HeadlessOptions{.padMapText = c.text});
    game.Start();
    std::string problem = c.problem;
    problem.replace(problem.find("{}"), 2, "buttons.txt");
    EXPECT_EQ(game.errors.str(), "Gelmora: " + problem + "; the pad is not assigned, the keyboard works\n");
    EXPECT_EQ(Masks(game.world), (std::array<int16_t, 10>{})) << "no half-read map";

    for (const uint32_t buttons : {0u, 512u, 256u}) {  // idle, then the buttons of Start and Select in most maps
      game.controls.padButtons = buttons;
      game.Tick(5);
      EXPECT_EQ(game.CurrentScreen(), Screen::Title) << "buttons " << buttons << " start nothing";
    }
    game.StartPlay();
    EXPECT_EQ(game.CurrentScreen(), Screen::Play);
    game.controls.padButtons = 4;  // right, in most maps
    game.Tick(3);
    EXPECT_EQ(game.world.blobX, 400);
    game.controls = {};
    game.controls.Hold(Control::Right);
    game.Tick(3);
    EXPECT_EQ(game.world.blobX, 409);
  }
}

}  // namespace
