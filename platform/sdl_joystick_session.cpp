/*
 * Sets SDL's hints first so that SDL_Init sees them, then starts only the joystick subsystem;
 * SDL_Quit in the destructor shuts it down.
 */
#include "platform/sdl_joystick_session.h"

#include <SDL.h>

SdlJoystickSession::SdlJoystickSession(std::ostream& errors) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_Init(SDL_INIT_JOYSTICK) != 0) {
    errors << "Stepgrid: no joystick support (" << SDL_GetError() << "); the pad cannot be read.\n";
  }
}

SdlJoystickSession::~SdlJoystickSession() { SDL_Quit(); }

void SdlJoystickSession::PassEventsTo(SdlPadPoll& pad) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) pad.HandleEvent(event);
}
