#include "platform/sdl_pad_poll.h"

#include <SDL.h>

#include <algorithm>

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

void SdlPadPoll::Poll(JoystickPollRecord& record) {
  uint32_t buttons = 0;
  SDL_Joystick* joystick = instanceId_ >= 0 ? SDL_JoystickFromInstanceID(instanceId_) : nullptr;
  if (joystick != nullptr && SDL_JoystickGetAttached(joystick)) {
    const int count = std::min(SDL_JoystickNumButtons(joystick), 32);
    for (int n = 0; n < count; ++n) {
      if (SDL_JoystickGetButton(joystick, n)) buttons |= uint32_t{1} << n;
    }
  }
  record.dwButtons = buttons | pressed_;
  pressed_ = 0;
}
