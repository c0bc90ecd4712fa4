/*
 * Returns the clock's nanoseconds since the epoch, raised to one past the previous seed whenever
 * the clock has not advanced.
 */
#include "platform/clock_seed_source.h"

#include <algorithm>
#include <chrono>

uint64_t ClockSeedSource::NextSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto nanoseconds = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  last_ = std::max(nanoseconds, last_ + 1);
  return last_;
}
