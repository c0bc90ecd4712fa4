#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

namespace {

// The world's map as the file writes its items.
std::array<std::string, 10> Items(const WorldState& w) {
  const std::array<PadMapItem, 10> items = {w.padUp,       w.padUpRight, w.padRight,  w.padDownRight, w.padDown,
                                            w.padDownLeft, w.padLeft,    w.padUpLeft, w.padSelect,    w.padStart};
  std::array<std::string, 10> written;
  for (int i = 0; i < 10; ++i) written[i] = FormatPadMapItem(items[i]);
  return written;
}

TEST(LoadPadButtonMap, ReadsTheTenMasksInDiagramOrder) {
  HeadlessGame game(HeadlessOptions{.padMapText = "1\r\n2\r\n4\r\n8\r\n16\r\n32\r\n64\r\n128\r\n256\r\n512\r\n"});
  game.Start();
  EXPECT_EQ(Items(game.world), (std::array<std::string, 10>{"1", "2", "4", "8", "16", "32", "64", "128", "256", "512"}));
  EXPECT_EQ(game.errors.str(), "");
}

// The game reads two hats and eight axes: an item past them is named once at
// start-up, holds nothing, and the rest of the map plays.
TEST(LoadPadButtonMap, NamesTheHatsAndAxesThePadDoesNotHave) {
  HeadlessGame game(HeadlessOptions{.padMapText = "hat1.up,2,hat2.right,8,axis7-,32,axis8+,128,256,512\r\n"});
  game.Start();
  EXPECT_EQ(game.errors.str(),
            "Gelmora: buttons.txt: item 3 (right) names hat 2, which the pad does not have: it holds nothing\n"
            "Gelmora: buttons.txt: item 7 (left) names axis 8, which the pad does not have: it holds nothing\n");
  EXPECT_EQ(Items(game.world)[2], "hat2.right");
  game.controls.pad.buttons = 512;
  game.Tick(40);
  EXPECT_NE(game.CurrentScreen(), Screen::Title) << "Start, a button, plays";
}

// Without a usable map the game says why, no button of the pad does anything,
// and the game is played with the controls alone.
TEST(LoadPadButtonMap, WithoutAUsableMapTheGameSaysWhyAndThePadHoldsNothing) {
  const std::string kItemForms = "a buttons mask up to 4294967295, hatH.up/right/down/left, or axisA-/axisA+";
  struct Case {
    std::optional<std::string> text;
    std::string problem;  // after the file's path
  };
  const Case cases[] = {
      {std::nullopt, "no pad button map found at {}; Stepgrid makes one"},
      {"1,2,4\r\n", "{}: holds 3 items, but a pad button map needs 10"},
      {"1,2,4,8,16,32,six,128,256,512\r\n", "{}: item 7 (\"six\", left) is not a pad input (" + kItemForms + ")"},
      {"1,2,4,8,16,32,64,128,256,hat0.north\r\n",
       "{}: item 10 (\"hat0.north\", Start) is not a pad input (" + kItemForms + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    HeadlessGame game(HeadlessOptions{.padMapText = c.text});
    game.Start();
    std::string problem = c.problem;
    problem.replace(problem.find("{}"), 2, "buttons.txt");
    EXPECT_EQ(game.errors.str(), "Gelmora: " + problem + "; the pad is not assigned, the keyboard works\n");
    EXPECT_EQ(Items(game.world), (std::array<std::string, 10>{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}))
        << "no half-read map";

    for (const uint32_t buttons : {0u, 512u, 256u}) {  // idle, then the buttons of Start and Select in most maps
      game.controls.pad.buttons = buttons;
      game.Tick(5);
      EXPECT_EQ(game.CurrentScreen(), Screen::Title) << "buttons " << buttons << " start nothing";
    }
    game.StartPlay();
    EXPECT_EQ(game.CurrentScreen(), Screen::Play);
    game.controls.pad.buttons = 4;  // right, in most maps
    game.Tick(3);
    EXPECT_EQ(game.world.blobX, 400);
    game.controls = {};
    game.controls.Hold(Control::Right);
    game.Tick(3);
    EXPECT_EQ(game.world.blobX, 409);
  }
}

}  // namespace
