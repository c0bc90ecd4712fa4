#pragma once
#include <ostream>

#include "platform/sdl_pad_poll.h"

// SDL for Stepgrid, which has no SDL window: the joystick subsystem only, up
// while this lives. Pad events flow whatever window has the focus, and SDL
// leaves the program's signals alone, so SIGTERM ends it rather than becoming
// an unread SDL event.
class SdlJoystickSession {
 public:
  // When SDL cannot start, says so on `errors` and carries on: no pad is then seen.
  explicit SdlJoystickSession(std::ostream& errors);
  ~SdlJoystickSession();
  SdlJoystickSession(const SdlJoystickSession&) = delete;
  SdlJoystickSession& operator=(const SdlJoystickSession&) = delete;

  // Brings SDL's joystick state up to date, handing every waiting event to the pad.
  void PassEventsTo(SdlPadPoll& pad);
};
