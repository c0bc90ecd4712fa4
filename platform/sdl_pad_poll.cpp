#include "platform/sdl_pad_poll.h"

#include <SDL.h>

#include <algorithm>

namespace {

// The open joystick of that instance id while it is plugged in, else null.
SDL_Joystick* AttachedJoystick(int32_t instanceId) {
  SDL_Joystick* joystick = instanceId >= 0 ? SDL_JoystickFromInstanceID(instanceId) : nullptr;
  return joystick != nullptr && SDL_JoystickGetAttached(joystick) ? joystick : nullptr;
}

// SDL's hat positions are the bits of HatDirection already; a diagonal holds two.
uint8_t HatDirections(Uint8 position) { return static_cast<uint8_t>(position & kHatDirections); }

// The sides an axis is pushed to, leaving out the side it rests on: a trigger
// resting at one end of its range holds nothing until it is pulled to the other.
uint8_t AxisSidesFromRest(SDL_Joystick* joystick, int axis, Sint16 value) {
  Sint16 rest = 0;
  SDL_JoystickGetAxisInitialState(joystick, axis, &rest);
  return static_cast<uint8_t>(AxisSides(value) & ~AxisSides(rest));
}

}  // namespace

SdlPadPoll::SdlPadPoll() { OpenFirst(); }

SdlPadPoll::~SdlPadPoll() { CloseOpen(); }

void SdlPadPoll::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      OpenFirst();
      break;
    case SDL_JOYDEVICEREMOVED:
      if (event.jdevice.which != instanceId_) break;
      CloseOpen();
      // Another pad still plugged in is joystick 0 now.
      OpenFirst();
      break;
    case SDL_JOYBUTTONDOWN:
      if (event.jbutton.which == instanceId_ && event.jbutton.button < kPadButtonsRead) {
        pressed_.buttons |= uint32_t{1} << event.jbutton.button;
      }
      break;
    case SDL_JOYHATMOTION:
      if (event.jhat.which == instanceId_) pressed_.HoldHat(event.jhat.hat, HatDirections(event.jhat.value));
      break;
    case SDL_JOYAXISMOTION:
      if (SDL_Joystick* joystick = event.jaxis.which == instanceId_ ? AttachedJoystick(instanceId_) : nullptr) {
        pressed_.HoldAxis(event.jaxis.axis, AxisSidesFromRest(joystick, event.jaxis.axis, event.jaxis.value));
      }
      break;
    default:
      break;
  }
}

void SdlPadPoll::OpenFirst() {
  if (instanceId_ >= 0 || SDL_NumJoysticks() < 1) return;
  if (SDL_Joystick* joystick = SDL_JoystickOpen(0)) instanceId_ = SDL_JoystickInstanceID(joystick);
}

void SdlPadPoll::CloseOpen() {
  if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(instanceId_)) SDL_JoystickClose(joystick);
  instanceId_ = -1;
  pressed_ = {};
}

bool SdlPadPoll::PluggedIn() const { return AttachedJoystick(instanceId_) != nullptr; }

PadShape SdlPadPoll::Shape() const {
  SDL_Joystick* joystick = AttachedJoystick(instanceId_);
  if (joystick == nullptr) return {};
  return {std::max(SDL_JoystickNumHats(joystick), 0), std::max(SDL_JoystickNumAxes(joystick), 0)};
}

std::string SdlPadPoll::Name() const {
  SDL_Joystick* joystick = AttachedJoystick(instanceId_);
  const char* name = joystick != nullptr ? SDL_JoystickName(joystick) : nullptr;
  return name != nullptr ? name : "";
}

PadInputs SdlPadPoll::Poll() {
  PadInputs held;
  if (SDL_Joystick* joystick = AttachedJoystick(instanceId_)) {
    const int buttons = std::min(SDL_JoystickNumButtons(joystick), kPadButtonsRead);
    for (int n = 0; n < buttons; ++n) {
      if (SDL_JoystickGetButton(joystick, n)) held.buttons |= uint32_t{1} << n;
    }
    const int hats = std::min(SDL_JoystickNumHats(joystick), kPadHatsRead);
    for (int hat = 0; hat < hats; ++hat) held.HoldHat(hat, HatDirections(SDL_JoystickGetHat(joystick, hat)));
    const int axes = std::min(SDL_JoystickNumAxes(joystick), kPadAxesRead);
    for (int axis = 0; axis < axes; ++axis) {
      held.HoldAxis(axis, AxisSidesFromRest(joystick, axis, SDL_JoystickGetAxis(joystick, axis)));
    }
  }
  held |= pressed_;
  pressed_ = {};
  return held;
}
