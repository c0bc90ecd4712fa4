#pragma once
#include <cstdint>

// The joystick poll record both programs fill once per tick. It keeps the field
// layout of the classic joystick record; only dwButtons (bit n-1 = button n held)
// is ever used.
struct JoystickPollRecord {
  uint32_t dwSize;
  uint32_t dwFlags;
  uint32_t dwXpos;
  uint32_t dwYpos;
  uint32_t dwZpos;
  uint32_t dwRpos;
  uint32_t dwUpos;
  uint32_t dwVpos;
  uint32_t dwButtons;
  uint32_t dwButtonNumber;
  uint32_t dwPOV;
  uint32_t dwReserved1;
  uint32_t dwReserved2;
};

// Values written into the record before every poll.
inline constexpr uint32_t kPollRecordSize = 64;
inline constexpr uint32_t kPollRecordFlags = 255;
