#pragma once
#include <cstdint>

#include "game/input/controls.h"
#include "game/render/key_caps.h"

union SDL_Event;

// The keyboard as the game's controls, by the keys' places (scancodes): the
// number pad with Num Lock on, the letter block Q W E / A D / Z X C and the
// arrows steer; Enter is Start, either Shift is Select, Escape quits. A key
// pressed since the last sample counts as held even when it was let go
// before it: a quick tap is not lost between two ticks.
class SdlKeyboard {
 public:
  // Notes every key press; whoever owns the event loop passes every event on.
  void HandleEvent(const SDL_Event& event);
  // Once a tick, after the tick's events are handled: the controls held or
  // pressed since the last sample (the presses then count as seen). The pad's
  // buttons are left for the pad to fill.
  Controls Sample();

  // Whether K, by its name on the player's layout, was pressed an odd number
  // of times since the last call: the organisms' marks are to be turned over.
  // A display preference, so it stays out of the controls.
  bool TakeMarksToggle() { return Take(marksToggled_); }
  // Likewise M: the sound is to be muted or brought back, a matter of the
  // machine alone.
  bool TakeMuteToggle() { return Take(muteToggled_); }

  // What the player's layout types on the letter block's keys, in the order of
  // kUsKeyLetters: each key's character (0 for a key that types none), for the
  // how-to-play screen's caps. SDL reads the layout when the video starts.
  static KeyLetters LayoutLetters();
  // Whether the layout changed since the last call (its letters are to be read again).
  bool TakeLayoutChange() { return Take(layoutChanged_); }

 private:
  static bool Take(bool& toggled);

  uint32_t pressed_ = 0;  // by key of the key table, since the last sample
  bool marksToggled_ = false;
  bool layoutChanged_ = false;
  bool muteToggled_ = false;
};
