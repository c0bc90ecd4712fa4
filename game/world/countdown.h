#pragma once
#include <cstdint>

// A countdown is lowered by one a tick only while it is above zero.
inline void CountDown(int16_t& ticks) {
  if (ticks > 0) --ticks;
}
