// Stepgrid: the pad setup dialog. FLTK draws the dialog; SDL is started for
// its joystick subsystem only.
#include <FL/Fl.H>
#include <SDL.h>

#include <cstdio>

#include "padsetup/form1.h"
#include "padsetup/form1_window.h"
#include "platform/program_folder.h"
#include "platform/sdl_pad_motion.h"
#include "platform/sdl_pad_poll.h"

namespace {

constexpr double kTimer1Seconds = 0.01;

struct Timer1 {
  stepgrid::Form1& form;
  SdlPadPoll& pad;
};

// Every 10 ms: bring SDL's joystick state up to date, then the capture step.
void Timer1Tick(void* data) {
  auto& timer = *static_cast<Timer1*>(data);
  Fl::repeat_timeout(kTimer1Seconds, Timer1Tick, data);
  SDL_Event event;
  while (SDL_PollEvent(&event)) timer.pad.HandleEvent(event);
  timer.form.TimerTick();
}

}  // namespace

int main() {
  // Stepgrid has no SDL window: joystick events must flow without focus, and
  // SIGTERM must reach the program rather than become an unread SDL event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_Init(SDL_INIT_JOYSTICK) != 0) {
    std::fprintf(stderr, "Stepgrid: no joystick support (%s); the pad cannot be read.\n", SDL_GetError());
  }
  {
    SdlPadPoll pad;
    SdlPadMotion motion(pad);
    stepgrid::Form1Window window;
    stepgrid::Form1 form({window, window, pad, motion, ProgramFolder() + kPadButtonMapRelativePath});
    window.Bind(form);
    form.Load();
    window.show();
    Timer1 timer{form, pad};
    Fl::add_timeout(kTimer1Seconds, Timer1Tick, &timer);
    Fl::run();
    Fl::remove_timeout(Timer1Tick, &timer);
  }
  SDL_Quit();
  return 0;
}
