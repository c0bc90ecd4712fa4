#include "platform/pause_switch.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace {

// Keys the window system may report pressed when the window gets the focus back.
constexpr std::array<SDL_Keycode, 9> kModifierKeys = {SDLK_LCTRL, SDLK_RCTRL, SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LALT,
                                                      SDLK_RALT,  SDLK_LGUI,  SDLK_RGUI,   SDLK_MODE};

bool PlaysOn(SDL_Keycode key) {
  return key != SDLK_m && std::find(kModifierKeys.begin(), kModifierKeys.end(), key) == kModifierKeys.end();
}

}  // namespace

void PauseSwitch::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        away_ = wentAway_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
        away_ = false;
        break;
      default:
        break;
    }
  } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
    // The key that types p, wherever the layout puts it.
    if (event.key.keysym.sym == SDLK_p) pauseKey_ = !pauseKey_;
    if (PlaysOn(event.key.keysym.sym)) playPressed_ = true;
  } else if (event.type == SDL_JOYBUTTONDOWN) {
    playPressed_ = true;
  }
}

PauseChange PauseSwitch::Update(bool onPlayField) {
  const bool wentAway = wentAway_ || away_;
  const bool pauseKey = pauseKey_;
  const bool playPressed = playPressed_;
  wentAway_ = pauseKey_ = playPressed_ = false;
  if (paused_) {
    // The pad's presses reach the game from behind other windows too; they count once it is back.
    if (away_ || !playPressed) return PauseChange::StillPaused;
    paused_ = false;
    return PauseChange::Resumed;
  }
  if (!onPlayField || !(wentAway || pauseKey)) return PauseChange::None;
  paused_ = true;
  return PauseChange::Paused;
}
