#include "platform/main_loop.h"

#include <SDL.h>

#include <thread>

#include "platform/ending_signals.h"
#include "platform/tick_schedule.h"
#include "platform/x_mapping_notices.h"

namespace {
constexpr auto kTickPeriod = std::chrono::milliseconds(25);
// Far more than a player makes in a tick; a flood of events is handled over
// several ticks and the game goes on ticking in between.
constexpr int kMostEventsPerTick = 256;
}

void RunMainLoop(SdlWindow& window, SdlPadPoll& pad, SdlController& controller, SdlKeyboard& keyboard,
                 const std::function<void(const Controls&)>& tick) {
  TickSchedule schedule(kTickPeriod, TickSchedule::Clock::now());
  XMappingNotices mappingNotices(window.handle());
  while (!window.IsClosed() && EndingSignal() == 0) {
    std::this_thread::sleep_until(schedule.NextDeadline());
    mappingNotices.Release();
    SDL_PumpEvents();
    SDL_Event event;
    for (int handled = 0; handled < kMostEventsPerTick && EndingSignal() == 0 &&
                          SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
         ++handled) {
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
