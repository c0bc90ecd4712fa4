#pragma once
#include "common/pad_inputs.h"

// Joystick 0, polled once per tick by the game and every 10 ms by Stepgrid.
class PadPoll {
 public:
  virtual ~PadPoll() = default;
  // The pad's inputs held now, or pressed since the last poll. An axis that
  // rests past half its range (a trigger, on many pads) counts as held only on
  // the other side of its rest. A pad that is not plugged in holds nothing.
  virtual PadInputs Poll() = 0;
  // True while a pad is plugged in as joystick 0.
  virtual bool PluggedIn() const = 0;
};
