#include "platform/sdl_pad_motion.h"

#include <SDL.h>

#include <cstdlib>

namespace {

// An axis counts as moved once it has travelled half its range from rest.
constexpr int kAxisTravel = 16384;

}  // namespace

bool SdlPadMotion::HatOrAxisMoved() {
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad_.OpenInstanceId());
  if (joystick == nullptr) return false;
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
