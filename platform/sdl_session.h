#pragma once

// SDL from start to end of the program: video and joystick are up while it
// lives, and everything, the display included, is given back when it goes, on
// the normal way out and when an error unwinds past it.
class SdlSession {
 public:
  // Throws std::runtime_error("cannot open the display: ...") when there is none.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};
