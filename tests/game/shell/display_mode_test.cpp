#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

namespace {

constexpr const char* kRefusedText = "Program could not change resolution.";
constexpr const char* kScaledText = "Program could not change resolution.\nThe game now plays scaled to the screen.";

// The display switches to the field's size at start-up and back to the size it
// had at shut-down; a refusal, either way, is told in a box and the game goes
// on, scaled to the screen when the field's size was refused.
TEST(SetDisplayMode, SwitchesAtStartUpAndBackAtShutDownTellingOfEachRefusal) {
  struct Case {
    ModeChange atStartUp;
    ModeChange atShutDown;
    std::vector<std::string> boxTexts;
  };
  const Case cases[] = {
      {ModeChange::Applied, ModeChange::Applied, {}},
      {ModeChange::Refused, ModeChange::Applied, {kScaledText}},
      {ModeChange::Applied, ModeChange::Refused, {kRefusedText}},
      {ModeChange::Refused, ModeChange::Refused, {kScaledText, kRefusedText}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "refused at start-up " << (c.atStartUp == ModeChange::Refused)
                                      << ", at shut-down " << (c.atShutDown == ModeChange::Refused));
    HeadlessGame game;
    game.display.size = {1280, 1024};
    game.display.outcomes = {c.atStartUp, c.atShutDown};
    game.Start();
    EXPECT_EQ(game.CurrentScreen(), Screen::Title);
    EXPECT_EQ(game.window.scaledToScreen, c.atStartUp == ModeChange::Refused);
    game.Tick();
    EXPECT_EQ(game.CurrentScreen(), Screen::Title);
    game.display.size = {800, 600};  // what the display shows now must not matter
    game.End();

    EXPECT_EQ(game.display.requests, (std::vector<DisplaySize>{{800, 600}, {1280, 1024}}));
    EXPECT_EQ(game.window.scaledToScreen, c.atStartUp == ModeChange::Refused);
    std::vector<std::string> texts;
    for (const ShownDialog& box : game.dialogs.shown) {
      EXPECT_EQ(box.title, "Error");
      texts.push_back(box.text);
    }
    EXPECT_EQ(texts, c.boxTexts);
  }
}

}  // namespace
