// Gelmora: the game wired to the machine through SDL, run until its window closes.
#include <exception>
#include <iostream>

#include "game/shell/form1.h"
#include "platform/clock_seed_source.h"
#include "platform/main_loop.h"
#include "platform/null_backends.h"
#include "platform/picture_files.h"
#include "platform/raster_canvas.h"
#include "platform/sdl_keyboard.h"
#include "platform/sdl_pad_poll.h"
#include "platform/sdl_session.h"
#include "platform/sdl_window.h"

namespace {

int RunGame() {
  SdlSession session;
  const std::string programFolder = SdlSession::ProgramFolder();
  const auto pictures = LoadScreenPictures(programFolder);
  RasterCanvas canvas;
  SdlWindow window(canvas, programFolder);
  SdlKeyboard keyboard;
  SdlPadPoll pad;
  NullSoundEffects sounds;
  NullMusic music;
  NullDisplay display;
  NullDialogs dialogs;
  ClockSeedSource seeds;

  Form1 form(Platform{canvas, pictures->screens, window, pad, keyboard, sounds, music, display, dialogs, seeds,
                      std::cerr, programFolder});
  form.Load();
  form.Activate();
  RunMainLoop(window, pad, [&form] { form.TimerTick(); });
  form.Unload();
  return 0;
}

}  // namespace

// Every way out passes here: an error has already given the display back (the
// SDL session unwinds) when it is reported.
int main() {
  try {
    return RunGame();
  } catch (const std::exception& error) {
    std::cerr << "Gelmora: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "Gelmora: an unknown error ended the game\n";
  }
  return 1;
}
