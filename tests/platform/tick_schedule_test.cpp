#include "platform/tick_schedule.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;
using Clock = TickSchedule::Clock;

const Clock::time_point kStart{milliseconds(1000)};

TEST(TickSchedule, DeadlinesLieOnAFixedGridWhateverEachTickTakes) {
  TickSchedule schedule(milliseconds(25), kStart);
  EXPECT_EQ(schedule.NextDeadline(), kStart + milliseconds(25));
  // Ticks that take 1, 24 and 0 ms: late wake-ups and slow ticks do not push the grid.
  EXPECT_EQ(schedule.TickDone(kStart + milliseconds(26)), 0);
  EXPECT_EQ(schedule.NextDeadline(), kStart + milliseconds(50));
  EXPECT_EQ(schedule.TickDone(kStart + milliseconds(74)), 0);
  EXPECT_EQ(schedule.NextDeadline(), kStart + milliseconds(75));
  EXPECT_EQ(schedule.TickDone(kStart + milliseconds(75) - Clock::duration(1)), 0);
  EXPECT_EQ(schedule.NextDeadline(), kStart + milliseconds(100));
}

TEST(TickSchedule, DeadlinesPassedDuringATickAreDroppedNotQueued) {
  const struct {
    int tickEndsMs;  // after the start; the tick was due at 25
    int dropped;
    int nextMs;
  } cases[] = {
      {49, 0, 50},  // done just in time
      {50, 1, 75},  // the next deadline fell due as it ended
      {60, 1, 75},
      {101, 3, 125},  // a long stall: 50, 75 and 100 are gone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tickEndsMs);
    TickSchedule schedule(milliseconds(25), kStart);
    EXPECT_EQ(schedule.TickDone(kStart + milliseconds(c.tickEndsMs)), c.dropped);
    EXPECT_EQ(schedule.NextDeadline(), kStart + milliseconds(c.nextMs));
  }
}

}  // namespace
