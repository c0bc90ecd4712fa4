#pragma once
#include "common/joystick_poll_record.h"

// Joystick 0, polled once per tick by the game and every 10 ms by Stepgrid.
class PadPoll {
 public:
  virtual ~PadPoll() = default;
  // Sets record.dwButtons to the buttons held (button n = bit n-1); a pad that
  // is not plugged in reads 0.
  virtual void Poll(JoystickPollRecord& record) = 0;
  // True while a pad is plugged in as joystick 0.
  virtual bool PluggedIn() const = 0;
};
