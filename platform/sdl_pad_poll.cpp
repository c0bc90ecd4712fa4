#include "platform/sdl_pad_poll.h"

#include <SDL.h>

#include <algorithm>

namespace {

// The open joystick of that instance id while it is plugged in, else null.
SDL_Joystick* AttachedJoystick(int32_t instanceId) {
  SDL_Joystick* joystick = instanceId >= 0 ? SDL_JoystickFromInstanceID(instanceId) : nullptr;
  return joystick != nullptr && SDL_JoystickGetAttached(joystick) ? joystick : nullptr;
}

}  // namespace

SdlPadPoll::SdlPadPoll() { OpenFirst(); }

SdlPadPoll::~SdlPadPoll() { CloseOpen(); }

void SdlPadPoll::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_JOYDEVICEADDED) {
    OpenFirst();
  } else if (event.type == SDL_JOYDEVICEREMOVED && event.jdevice.which == instanceId_) {
    CloseOpen();
    // Another pad still plugged in is joystick 0 now.
    OpenFirst();
  } else if (event.type == SDL_JOYBUTTONDOWN && event.jbutton.which == instanceId_ && event.jbutton.button < 32) {
    pressed_ |= uint32_t{1} << event.jbutton.button;
  }
}

void SdlPadPoll::OpenFirst() {
  if (instanceId_ >= 0 || SDL_NumJoysticks() < 1) return;
  if (SDL_Joystick* joystick = SDL_JoystickOpen(0)) instanceId_ = SDL_JoystickInstanceID(joystick);
}

void SdlPadPoll::CloseOpen() {
  if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(instanceId_)) SDL_JoystickClose(joystick);
  instanceId_ = -1;
  pressed_ = 0;
}

bool SdlPadPoll::PluggedIn() const { return AttachedJoystick(instanceId_) != nullptr; }

std::string SdlPadPoll::Name() const {
  SDL_Joystick* joystick = AttachedJoystick(instanceId_);
  const char* name = joystick != nullptr ? SDL_JoystickName(joystick) : nullptr;
  return name != nullptr ? name : "";
}

uint32_t SdlPadPoll::PollButtons() {
  uint32_t buttons = 0;
  if (SDL_Joystick* joystick = AttachedJoystick(instanceId_)) {
    const int count = std::min(SDL_JoystickNumButtons(joystick), 32);
    for (int n = 0; n < count; ++n) {
      if (SDL_JoystickGetButton(joystick, n)) buttons |= uint32_t{1} << n;
    }
  }
  buttons |= pressed_;
  pressed_ = 0;
  return buttons;
}
