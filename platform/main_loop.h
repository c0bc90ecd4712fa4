#pragma once
#include <functional>

#include "platform/pause_switch.h"
#include "platform/sdl_keyboard.h"
#include "platform/sdl_pad_poll.h"
#include "platform/sdl_window.h"

// Runs `tick` every 25 ms until the window is closed or a signal that ends the
// game is noted. Before each tick the window's events are handled, then the
// keyboard and the pad are sampled once into the tick's controls. While the
// game is paused nothing changes until an event comes: the loop sleeps on the
// events instead, and runs `tick` after each.
void RunMainLoop(SdlWindow& window, SdlPadPoll& pad, SdlKeyboard& keyboard, PauseSwitch& pause,
                 const std::function<void(const Controls&)>& tick);
