#pragma once
#include <array>

#include "game/shell/platform_interfaces.h"

union SDL_Event;

// The keyboard as SDL last saw it, up to date once the tick's events are
// handled. A key pressed since the last tick counts as down even when it was
// let go before the tick: a quick tap is not lost between two samples.
class SdlKeyboard : public Keyboard {
 public:
  // Notes every key press; whoever owns the event loop passes every event on.
  void HandleEvent(const SDL_Event& event);
  bool IsDown(Key key) const override;
  // After each tick: the presses noted so far have been seen.
  void TickSeen() { pressed_.fill(false); }

 private:
  std::array<bool, kKeyCount> pressed_{};  // by Key, since the last tick
};
