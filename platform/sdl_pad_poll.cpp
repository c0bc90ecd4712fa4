#include "platform/sdl_pad_poll.h"

#include <algorithm>

SdlPadPoll::SdlPadPoll() { OpenFirst(); }

SdlPadPoll::~SdlPadPoll() {
  if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
}

void SdlPadPoll::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_JOYDEVICEADDED) {
    OpenFirst();
  } else if (event.type == SDL_JOYDEVICEREMOVED && joystick_ != nullptr &&
             event.jdevice.which == SDL_JoystickInstanceID(joystick_)) {
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Another pad still plugged in is joystick 0 now.
    OpenFirst();
  }
}

void SdlPadPoll::OpenFirst() {
  if (joystick_ == nullptr && SDL_NumJoysticks() > 0) joystick_ = SDL_JoystickOpen(0);
}

void SdlPadPoll::Poll(JoystickPollRecord& record) {
  uint32_t buttons = 0;
  if (joystick_ != nullptr && SDL_JoystickGetAttached(joystick_)) {
    const int count = std::min(SDL_JoystickNumButtons(joystick_), 32);
    for (int n = 0; n < count; ++n) {
      if (SDL_JoystickGetButton(joystick_, n)) buttons |= uint32_t{1} << n;
    }
  }
  record.dwButtons = buttons;
}
