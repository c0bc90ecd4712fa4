#pragma once
#include <cstdint>

// Joystick 0, polled once per tick by the game and every 10 ms by Stepgrid.
class PadPoll {
 public:
  virtual ~PadPoll() = default;
  // The buttons word: bit n-1 set while button n is held, or when it was pressed
  // since the last poll. A pad that is not plugged in reads 0.
  virtual uint32_t PollButtons() = 0;
  // True while a pad is plugged in as joystick 0.
  virtual bool PluggedIn() const = 0;
};
