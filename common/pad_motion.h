#pragma once

// What the pad does besides its buttons: some pads send their arrows as a hat
// or a stick, which the game cannot read. Stepgrid warns of it; SDL reads it.
class PadMotion {
 public:
  virtual ~PadMotion() = default;
  // Polled in every capture tick: true while joystick 0 holds a hat off centre
  // or an axis far from where it rested when the pad was found.
  virtual bool HatOrAxisMoved() = 0;
};
