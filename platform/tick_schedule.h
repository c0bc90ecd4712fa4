#pragma once
#include <chrono>

// When the game's ticks fall due: on a fixed grid of deadlines one period apart,
// counted from the start, so lateness never accumulates. A deadline that passes
// while a tick runs is dropped, never queued or made up later. The caller reads
// the clock and hands the times in, so tests can drive it with made-up times.
class TickSchedule {
 public:
  using Clock = std::chrono::steady_clock;

  // The first tick falls due one period after `start`.
  TickSchedule(Clock::duration period, Clock::time_point start) : period_(period), next_(start + period) {}

  Clock::time_point NextDeadline() const { return next_; }

  // After the tick due at NextDeadline() has run, ending at `now`: moves on to
  // the first later deadline after `now` and returns how many deadlines passed
  // while the tick ran (dropped ticks).
  int TickDone(Clock::time_point now);

 private:
  Clock::duration period_;
  Clock::time_point next_;
};
