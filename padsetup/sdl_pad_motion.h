#pragma once
#include <SDL.h>

#include "padsetup/setup_interfaces.h"

namespace stepgrid {

// Watches joystick 0's hats and axes through SDL's joystick API. SDL's event
// pump (run in Stepgrid's timer) keeps the states current.
class SdlPadMotion : public PadMotion {
 public:
  SdlPadMotion() = default;
  SdlPadMotion(const SdlPadMotion&) = delete;
  SdlPadMotion& operator=(const SdlPadMotion&) = delete;
  ~SdlPadMotion() override;

  bool HatOrAxisMoved() override;

 private:
  // Follows joystick 0 as pads come and go; null while none is plugged in.
  SDL_Joystick* CurrentJoystick();

  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace stepgrid
