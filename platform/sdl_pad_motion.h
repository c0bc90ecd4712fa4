#pragma once
#include "common/pad_motion.h"
#include "platform/sdl_pad_poll.h"

// Stepgrid's watch on the pad's hats and sticks, read from the joystick that
// SdlPadPoll has open, so it follows the pad as it is pulled out and plugged
// back in. SDL's event pump keeps the states current.
class SdlPadMotion : public PadMotion {
 public:
  explicit SdlPadMotion(const SdlPadPoll& pad) : pad_(pad) {}

  bool HatOrAxisMoved() override;

 private:
  const SdlPadPoll& pad_;
};
