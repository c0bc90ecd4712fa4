#pragma once
#include <cstdint>

#include "game/input/controller_layout.h"

union SDL_Event;

// The first game controller SDL knows by its database, read through SDL's game
// controller API (its d-pad, left stick, A, Back and Start wherever the device
// puts them). Needs SDL_INIT_GAMECONTROLLER; whoever owns the event loop passes
// every event on. Hot-plug: a controller pulled out releases all it held, and
// another one plugged in is opened.
class SdlController {
 public:
  SdlController();
  ~SdlController();
  SdlController(const SdlController&) = delete;
  SdlController& operator=(const SdlController&) = delete;

  void HandleEvent(const SDL_Event& event);
  // What the controller holds now, with the buttons pressed since the last
  // poll; nothing while none is plugged in.
  ControllerInputs Poll();

 private:
  void OpenFirst();
  void CloseOpen();

  int32_t instanceId_ = -1;
  uint16_t pressed_ = 0;  // ControllerButton bits pressed since the last poll
};
