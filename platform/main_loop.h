#pragma once
#include <functional>

#include "platform/sdl_controller.h"
#include "platform/sdl_keyboard.h"
#include "platform/sdl_pad_poll.h"
#include "platform/sdl_window.h"

// Runs `tick` every 25 ms until the window is closed or a signal that ends the
// game is noted. Before each tick the window system is read once and at most a
// few hundred of its events are handled (the rest wait for the next tick), then
// the keyboard, the pad and the game controller are sampled once into the
// tick's controls.
void RunMainLoop(SdlWindow& window, SdlPadPoll& pad, SdlController& controller, SdlKeyboard& keyboard,
                 const std::function<void(const Controls&)>& tick);
