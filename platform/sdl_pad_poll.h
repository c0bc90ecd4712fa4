#pragma once
#include <cstdint>
#include <string>

#include "common/pad_poll.h"

union SDL_Event;

// The floor pad as SDL's joystick 0, read through the plain joystick API so that
// button n is the pad's own button n, whatever SDL knows of the device: its
// buttons, hats and axes. Needs only SDL_INIT_JOYSTICK; whoever owns the event
// loop passes every event on. An input pressed since the last poll reads as held
// even when it was let go before it.
class SdlPadPoll : public PadPoll {
 public:
  SdlPadPoll();
  ~SdlPadPoll() override;
  SdlPadPoll(const SdlPadPoll&) = delete;
  SdlPadPoll& operator=(const SdlPadPoll&) = delete;

  // Opens the pad when one is plugged in and closes it when it is pulled out;
  // notes its presses.
  void HandleEvent(const SDL_Event& event);
  PadInputs Poll() override;
  bool PluggedIn() const override;
  // How many hats and axes the open pad has; none while none is plugged in.
  PadShape Shape() const;
  // The pad's name as SDL knows the device; empty while none is plugged in.
  std::string Name() const;

  // The SDL instance id of the joystick open as the pad, -1 while none is.
  int32_t OpenInstanceId() const { return instanceId_; }

 private:
  void OpenFirst();
  void CloseOpen();

  int32_t instanceId_ = -1;
  PadInputs pressed_;  // the pad's inputs pressed since the last poll
};
