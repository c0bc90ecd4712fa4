#include "platform/main_loop.h"

#include <SDL.h>

#include <thread>

#include "platform/ending_signals.h"
#include "platform/tick_schedule.h"

namespace {
constexpr auto kTickPeriod = std::chrono::milliseconds(25);
// How long a paused game sleeps at most without an event: it looks for an ending signal as often.
constexpr int kPausedWakeMilliseconds = 100;
}

void RunMainLoop(SdlWindow& window, SdlPadPoll& pad, SdlKeyboard& keyboard, PauseSwitch& pause,
                 const std::function<void(const Controls&)>& tick) {
  TickSchedule schedule(kTickPeriod, TickSchedule::Clock::now());
  while (!window.IsClosed() && EndingSignal() == 0) {
    if (pause.paused()) {
      SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
    } else {
      std::this_thread::sleep_until(schedule.NextDeadline());
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      window.HandleEvent(event);
      pad.HandleEvent(event);
      keyboard.HandleEvent(event);
      pause.HandleEvent(event);
    }
    if (window.IsClosed() || EndingSignal() != 0) break;
    Controls controls = keyboard.Sample();
    controls.padButtons = pad.PollButtons();
    tick(controls);
    schedule.TickDone(TickSchedule::Clock::now());
  }
}
