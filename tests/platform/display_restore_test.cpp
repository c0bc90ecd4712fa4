#include "platform/display_restore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A display that says on stderr when it is given back, so that a death test
// can see what a dying process did.
class ReportingDisplay : public Display {
 public:
  std::vector<DisplaySize> requests;
  DisplaySize CurrentSize() override { return {800, 600}; }
  ModeChange SetMode(int width, int height) override {
    requests.push_back({width, height});
    std::fprintf(stderr, "display back to %d x %d\n", width, height);
    return ModeChange::Applied;
  }
};

constexpr DisplaySize kDesktop{1024, 768};
constexpr const char* kGivenBack = "display back to 1024 x 768";

void ArmAndCrash(int signal) {
  ReportingDisplay display;
  DisplayRestore guard(display, kDesktop);
  std::raise(signal);
}

TEST(DisplayRestoreDeathTest, ACrashGivesTheDisplayBackAndStillDiesOfTheSignal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ArmAndCrash(SIGSEGV), testing::KilledBySignal(SIGSEGV), kGivenBack);
  EXPECT_EXIT(ArmAndCrash(SIGABRT), testing::KilledBySignal(SIGABRT), kGivenBack);
}

TEST(DisplayRestoreDeathTest, ExitFromAnywhereGivesTheDisplayBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // Held from a static so that exit() finds it armed, as main's guard is.
        static ReportingDisplay display;
        static DisplayRestore* guard = new DisplayRestore(display, kDesktop);
        (void)guard;
        std::exit(3);
      },
      testing::ExitedWithCode(3), kGivenBack);
}

TEST(DisplayRestore, GivesTheDisplayBackOnceAndNotAfterTheGuardIsGone) {
  ReportingDisplay display;
  {
    DisplayRestore guard(display, kDesktop);
    DisplayRestore::Restore();  // a fatal error caught at the top level
    DisplayRestore::Restore();  // then exit() runs the hook
  }
  DisplayRestore::Restore();
  ASSERT_EQ(display.requests.size(), 1u);
  EXPECT_EQ(display.requests[0].width, 1024);
  EXPECT_EQ(display.requests[0].height, 768);
}

}  // namespace
