/*
 * Tests PauseSwitch by feeding it SDL events and calling Update once per tick, comparing each
 * tick's result with a scripted PauseChange. RunTicks builds a fresh switch for each script,
 * passes the tick's events to HandleEvent in order, then calls Update with whether the play field
 * is showing. It also checks that paused() is true exactly on ticks that report Paused or
 * StillPaused. The scripts cover losing focus, minimising, the P key, and keys that must not
 * resume play.
 */
#include "platform/pause_switch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Events are zero-initialised, so every field these helpers do not set holds 0.
SDL_Event WindowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// A nonzero `repeat` marks an event that SDL sends while a key is held down.
SDL_Event KeyDown(SDL_Keycode name, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat;
  event.key.keysym.sym = name;
  return event;
}

SDL_Event PadButtonDown() {
  SDL_Event event{};
  event.type = SDL_JOYBUTTONDOWN;
  event.jbutton.button = 3;
  event.jbutton.state = SDL_PRESSED;
  return event;
}

const SDL_Event kFocusLost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
const SDL_Event kFocusGained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
const SDL_Event kMinimised = WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
const SDL_Event kRestored = WindowEvent(SDL_WINDOWEVENT_RESTORED);
const SDL_Event kP = KeyDown(SDLK_p);
const SDL_Event kSpace = KeyDown(SDLK_SPACE);

// One tick: the events that came before it, then the switch's update.
struct Tick {
  std::vector<SDL_Event> events;
  PauseChange change;
  // Defaults to true, so only scripts for the title screen need to set it to false.
  bool onPlayField = true;
};

void RunTicks(const char* what, const std::vector<Tick>& ticks) {
  SCOPED_TRACE(what);
  PauseSwitch pause;
  for (size_t t = 0; t < ticks.size(); ++t) {
    for (const SDL_Event& event : ticks[t].events) pause.HandleEvent(event);
    EXPECT_EQ(pause.Update(ticks[t].onPlayField), ticks[t].change) << "tick " << t;
    // The state read by paused() must agree with what Update reported on the same tick.
    EXPECT_EQ(pause.paused(), ticks[t].change == PauseChange::Paused || ticks[t].change == PauseChange::StillPaused)
        << "tick " << t;
  }
}

using enum PauseChange;

TEST(PauseSwitch, TheWindowOutOfReachPausesPlayUntilAPressOnceItIsBack) {
  RunTicks("focus lost, then a key before the focus is back, then after", {{{}, None},
                                                                           {{kFocusLost}, Paused},
                                                                           {{}, StillPaused},
                                                                           {{PadButtonDown()}, StillPaused},
                                                                           {{kFocusGained}, StillPaused},
                                                                           {{}, StillPaused},
                                                                           {{kSpace}, Resumed},
                                                                           {{}, None}});
  RunTicks("minimised and restored; a pad button plays on",
           {{{kMinimised}, Paused}, {{kRestored, kFocusGained}, StillPaused}, {{PadButtonDown()}, Resumed}});
  // A loss followed by a regain before the tick still pauses, so the loss alone decides.
  RunTicks("away and back between two ticks still pauses", {{{kFocusLost, kFocusGained}, Paused}, {{kSpace}, Resumed}});
  // A press after regaining focus in the same batch does not resume play; resuming needs a press
  // in a later tick.
  RunTicks("a press in the same events as the loss does not play on", {{{kFocusLost, kFocusGained, kSpace}, Paused}});
}

TEST(PauseSwitch, OnlyThePlayFieldPauses) {
  // Focus lost off the play field gives None. The pause comes on the first tick with the play
  // field showing, because the window is still away.
  RunTicks("focus lost on the title, play started while away",
           {{{kFocusLost}, None, false}, {{}, None, false}, {{}, Paused}, {{kFocusGained, kSpace}, Resumed}});
  RunTicks("P on the title", {{{kP}, None, false}, {{}, None}});
}

TEST(PauseSwitch, PPausesAndPlaysOnAtWill) {
  RunTicks("P, then P", {{{kP}, Paused}, {{}, StillPaused}, {{kP}, Resumed}, {{}, None}, {{kP}, Paused}});
  // Two P presses before a single tick cancel out, so the switch neither pauses nor reports a
  // change.
  RunTicks("P twice between two ticks", {{{kP, kP}, None}});
  RunTicks("P, then another key", {{{kP}, Paused}, {{kSpace}, Resumed}});
  // Events with repeat set do not toggle, so holding P pauses once and stays paused.
  RunTicks("a held P's repeats", {{{kP, KeyDown(SDLK_p, 1)}, Paused}, {{KeyDown(SDLK_p, 1)}, StillPaused}});
  // The switch is expected to go by keycode, so SDLK_l does nothing even when it comes from the
  // key where P usually sits.
  RunTicks("the key in P's place typing l (Dvorak)", {{{KeyDown(SDLK_l)}, None}});
}

// M mutes and plays nothing on; a modifier alone is what the window system
// reports still held from Alt-Tab when the window comes back.
TEST(PauseSwitch, MAndTheModifiersAloneDoNotPlayOn) {
  for (const SDL_Keycode key : {SDLK_m, SDLK_LALT, SDLK_RALT, SDLK_LCTRL, SDLK_RCTRL, SDLK_LSHIFT, SDLK_RSHIFT,
                                SDLK_LGUI, SDLK_RGUI, SDLK_MODE}) {
    // SDL_GetKeyName labels each script, so a failure names the key that resumed play.
    RunTicks(SDL_GetKeyName(key), {{{kP}, Paused}, {{KeyDown(key)}, StillPaused}, {{kSpace}, Resumed}});
  }
}

}  // namespace
