#include "padsetup/sdl_pad_motion.h"

#include <cstdlib>

namespace stepgrid {

namespace {

// An axis counts as moved once it has travelled half its range from rest.
constexpr int kAxisTravel = 16384;

}  // namespace

SdlPadMotion::~SdlPadMotion() {
  if (joystick_) SDL_JoystickClose(joystick_);
}

SDL_Joystick* SdlPadMotion::CurrentJoystick() {
  const SDL_JoystickID wanted = SDL_NumJoysticks() > 0 ? SDL_JoystickGetDeviceInstanceID(0) : -1;
  if (joystick_ && (!SDL_JoystickGetAttached(joystick_) || SDL_JoystickInstanceID(joystick_) != wanted)) {
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
  }
  if (!joystick_ && wanted >= 0) joystick_ = SDL_JoystickOpen(0);
  return joystick_;
}

bool SdlPadMotion::HatOrAxisMoved() {
  SDL_Joystick* joystick = CurrentJoystick();
  if (!joystick) return false;
  for (int hat = 0; hat < SDL_JoystickNumHats(joystick); ++hat) {
    if (SDL_JoystickGetHat(joystick, hat) != SDL_HAT_CENTERED) return true;
  }
  for (int axis = 0; axis < SDL_JoystickNumAxes(joystick); ++axis) {
    // Triggers rest at one end of their range, sticks in the middle.
    Sint16 rest = 0;
    SDL_JoystickGetAxisInitialState(joystick, axis, &rest);
    if (std::abs(SDL_JoystickGetAxis(joystick, axis) - rest) >= kAxisTravel) return true;
  }
  return false;
}

}  // namespace stepgrid
