/*
 * Advances the deadline grid after each tick, skipping every deadline that passed meanwhile.
 */
#include "platform/tick_schedule.h"

int TickSchedule::TickDone(Clock::time_point now) {
  next_ += period_;
  if (now < next_) return 0;
  // With a period of 10, next_ now 20 and now 45: (45 - 20) / 10 + 1 = 3 dropped, and next_
  // becomes 50; a deadline exactly at `now` counts as passed.
  const auto dropped = (now - next_) / period_ + 1;
  next_ += dropped * period_;
  return static_cast<int>(dropped);
}
