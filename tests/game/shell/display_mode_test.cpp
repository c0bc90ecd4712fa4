#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "headless/headless_game.h"
#include "tests/game/game_test_support.h"

namespace {

constexpr const char* kRefusedText = "Program could not change resolution.";

// The display switches to the field's size at start-up and back to the size it
// had at shut-down; a refusal, either way, is told in a box and the game goes on.
TEST(SetDisplayMode, SwitchesAtStartUpAndBackAtShutDownTellingOfEachRefusal) {
  struct Case {
    ModeChange atStartUp;
    ModeChange atShutDown;
    int boxes;
  };
  const Case cases[] = {
      {ModeChange::Applied, ModeChange::Applied, 0},
      {ModeChange::Refused, ModeChange::Applied, 1},
      {ModeChange::Applied, ModeChange::Refused, 1},
      {ModeChange::Refused, ModeChange::Refused, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "refused at start-up " << (c.atStartUp == ModeChange::Refused)
                                      << ", at shut-down " << (c.atShutDown == ModeChange::Refused));
    HeadlessGame game;
    game.display.size = {1280, 1024};
    game.display.outcomes = {c.atStartUp, c.atShutDown};
    game.Start();
    EXPECT_EQ(game.CurrentScreen(), Screen::Title);
    game.Tick();
    EXPECT_EQ(game.CurrentScreen(), Screen::Title);
    game.display.size = {800, 600};  // what the display shows now must not matter
    game.End();

    EXPECT_EQ(game.display.requests, (std::vector<DisplaySize>{{800, 600}, {1280, 1024}}));
    ASSERT_EQ(game.dialogs.shown.size(), static_cast<size_t>(c.boxes));
    for (const ShownDialog& box : game.dialogs.shown) {
      EXPECT_EQ(box.title, "Error");
      EXPECT_EQ(box.text, kRefusedText);
    }
  }
}

}  // namespace
