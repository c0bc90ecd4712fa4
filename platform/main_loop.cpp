#include "platform/main_loop.h"

#include <SDL.h>

#include <thread>

#include "platform/ending_signals.h"
#include "platform/tick_schedule.h"

namespace {
constexpr auto kTickPeriod = std::chrono::milliseconds(25);
}

void RunMainLoop(SdlWindow& window, SdlPadPoll& pad, SdlController& controller, SdlKeyboard& keyboard,
                 const std::function<void(const Controls&)>& tick) {
  TickSchedule schedule(kTickPeriod, TickSchedule::Clock::now());
  while (!window.IsClosed() && EndingSignal() == 0) {
    std::this_thread::sleep_until(schedule.NextDeadline());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      window.HandleEvent(event);
      pad.HandleEvent(event);
      controller.HandleEvent(event);
      keyboard.HandleEvent(event);
    }
    if (window.IsClosed() || EndingSignal() != 0) break;
    Controls controls = keyboard.Sample();
    controls.pad = pad.Poll();
    controls.held |= ControllerHeld(controller.Poll());
    tick(controls);
    schedule.TickDone(TickSchedule::Clock::now());
  }
}
