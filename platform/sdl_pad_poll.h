#pragma once
#include <cstdint>
#include <string>

#include "common/pad_poll.h"

union SDL_Event;

// The floor pad as SDL's joystick 0, read through the plain joystick API so that
// button n is the pad's own button n, whatever SDL knows of the device. Needs only
// SDL_INIT_JOYSTICK; whoever owns the event loop passes every event on. A button
// pressed since the last poll reads as held even when it was let go before it.
class SdlPadPoll : public PadPoll {
 public:
  SdlPadPoll();
  ~SdlPadPoll() override;
  SdlPadPoll(const SdlPadPoll&) = delete;
  SdlPadPoll& operator=(const SdlPadPoll&) = delete;

  // Opens the pad when one is plugged in and closes it when it is pulled out;
  // notes its button presses.
  void HandleEvent(const SDL_Event& event);
  uint32_t PollButtons() override;
  bool PluggedIn() const override;
  // The pad's name as SDL knows the device; empty while none is plugged in.
  std::string Name() const;

  // The SDL instance id of the joystick open as the pad, -1 while none is.
  int32_t OpenInstanceId() const { return instanceId_; }

 private:
  void OpenFirst();
  void CloseOpen();

  int32_t instanceId_ = -1;
  uint32_t pressed_ = 0;  // the pad's buttons pressed since the last poll
};
