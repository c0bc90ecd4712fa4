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
// How long a paused game sleeps at most without an event: it looks for an ending signal as often.
constexpr int kPausedWakeMilliseconds = 100;
}  // namespace

void RunMainLoop(SdlWindow& window, SdlPadPoll& pad, SdlController& controller, SdlKeyboard& keyboard,
                 PauseSwitch& pause, const std::function<void(const Controls&)>& tick) {
  TickSchedule schedule(kTickPeriod, TickSchedule::Clock::now());
  XMappingNotices mappingNotices(window.handle());
  while (!window.IsClosed() && EndingSignal() == 0) {
    if (pause.paused()) {
      SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
    } else {
      std::this_thread::sleep_until(schedule.NextDeadline());
    }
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
      pause.HandleEvent(event);
    }
    if (window.IsClosed() || EndingSignal() != 0) break;
    Controls controls = keyboard.Sample();
    controls.pad = pad.Poll();
    controls.held |= ControllerHeld(controller.Poll());
    tick(controls);
    schedule.TickDone(TickSchedule::Clock::now());
  }
}
