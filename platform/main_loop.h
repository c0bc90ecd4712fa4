#pragma once
#include <functional>

#include "platform/pause_switch.h"
#include "platform/sdl_controller.h"
#include "platform/sdl_keyboard.h"
#include "platform/sdl_pad_poll.h"
#include "platform/sdl_window.h"

// Runs `tick` every 25 ms until the window is closed or a signal that ends the
// game is noted. Before each tick the window system is read once and at most a
// few hundred of its events are handled (the rest wait for the next tick), then
// the keyboard, the pad and the game controller are sampled once into the
// tick's controls. While the game is paused nothing changes until an event
// comes: the loop sleeps on the events instead, and runs `tick` after each.
void RunMainLoop(SdlWindow& window, SdlPadPoll& pad, SdlController& controller, SdlKeyboard& keyboard,
                 PauseSwitch& pause, const std::function<void(const Controls&)>& tick);
