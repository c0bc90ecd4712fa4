#include <gtest/gtest.h>

#include "headless/headless_game.h"

namespace {

constexpr const char* kRestartText =
    "You must restart your computer to apply these changes.\r\n\r\nDo you want to restart now?";

struct ModeCase {
  const char* name;
  ModeChange outcome;
  DialogAnswer answer;
  std::vector<ShownDialog> boxes;
  int restartRequests;
};

void ExpectSameBoxes(const std::vector<ShownDialog>& shown, const std::vector<ShownDialog>& expected) {
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].title, expected[i].title);
    EXPECT_EQ(shown[i].text, expected[i].text);
    EXPECT_EQ(shown[i].buttons, expected[i].buttons);
  }
}

class SetDisplayModeAtStartUp : public testing::TestWithParam<ModeCase> {};

TEST_P(SetDisplayModeAtStartUp, ShowsTheOutcomesBoxAndGoesOnToTheTitle) {
  const ModeCase& c = GetParam();
  HeadlessGame game;
  game.display.outcomes = {c.outcome};
  game.dialogs.answers = {c.answer};
  game.Start();

  ASSERT_EQ(game.display.requests.size(), 1u);
  EXPECT_EQ(game.display.requests[0].width, 800);
  EXPECT_EQ(game.display.requests[0].height, 600);
  ExpectSameBoxes(game.dialogs.shown, c.boxes);
  EXPECT_EQ(game.display.restartRequests, c.restartRequests);
  EXPECT_EQ(game.CurrentScreen(), Screen::Title);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SetDisplayModeAtStartUp,
                         testing::Values(ModeCase{"Applied", ModeChange::Applied, DialogAnswer::Ok, {}, 0},
                                         ModeCase{"RestartYes",
                                                  ModeChange::NeedsRestart,
                                                  DialogAnswer::Yes,
                                                  {{"Screen Resolution", kRestartText, DialogButtons::YesNo}},
                                                  1},
                                         ModeCase{"RestartNo",
                                                  ModeChange::NeedsRestart,
                                                  DialogAnswer::No,
                                                  {{"Screen Resolution", kRestartText, DialogButtons::YesNo}},
                                                  0},
                                         ModeCase{
                                             "Refused",
                                             ModeChange::Refused,
                                             DialogAnswer::Ok,
                                             {{"Error", "Program could not change resolution.", DialogButtons::Ok}},
                                             0}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(SetDisplayModeAtShutDown, GoesBackToTheSizeSavedAtStartUpEvenAfterARefusal) {
  HeadlessGame game;
  game.display.size = {1280, 1024};
  game.display.outcomes = {ModeChange::Refused};
  game.Start();
  game.display.size = {800, 600};  // what the display shows now must not matter
  game.form.Unload();

  ASSERT_EQ(game.display.requests.size(), 2u);
  EXPECT_EQ(game.display.requests[1].width, 1280);
  EXPECT_EQ(game.display.requests[1].height, 1024);
  ASSERT_EQ(game.dialogs.shown.size(), 1u);  // only the start-up refusal
}

}  // namespace
