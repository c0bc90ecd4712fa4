#pragma once

union SDL_Event;

// What a tick of the main loop does about the pause.
enum class PauseChange {
  None,         // the game plays on
  Paused,       // the game pauses now
  StillPaused,  // the game stays paused
  Resumed,      // the game plays on again from now
};

// Whether play is paused. During play (and only then) the game pauses when the
// window loses the focus or is minimised, and when P is pressed (by its name on
// the player's layout). Paused, any key or pad button pressed while the window
// is back in reach plays on, P among them; M (the mute) does not, nor a
// modifier key alone: the window system reports the modifiers still held from
// the switch back to the game as presses.
class PauseSwitch {
 public:
  // Notes the window's focus and the presses; whoever owns the event loop
  // passes every event on.
  void HandleEvent(const SDL_Event& event);

  // Once a tick, before the step: the change the events since the last call
  // bring. `onPlayField`: a level is in play (no other screen pauses).
  PauseChange Update(bool onPlayField);
  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
  bool away_ = false;         // the window has lost the focus or is minimised, and not come back
  bool wentAway_ = false;     // it went out of reach since the last update, maybe back already
  bool pauseKey_ = false;     // P pressed an odd number of times since the last update
  bool playPressed_ = false;  // a key or pad button that plays on pressed since the last update
};
