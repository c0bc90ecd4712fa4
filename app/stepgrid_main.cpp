// Stepgrid: the pad setup dialog. FLTK draws the dialog; SDL is started for
// its joystick subsystem only.
#include <iostream>

#include "common/pad_button_map.h"
#include "padsetup/pad_setup.h"
#include "padsetup/setup_window.h"
#include "platform/game_files.h"
#include "platform/program_folder.h"
#include "platform/sdl_joystick_session.h"
#include "platform/sdl_pad_motion.h"
#include "platform/sdl_pad_poll.h"
#include "platform/standard_descriptors.h"

int main() {
  OpenClosedStandardDescriptors();
  SdlJoystickSession joystick(std::cerr);
  SdlPadPoll pad;
  SdlPadMotion motion(pad);
  stepgrid::SetupWindow window;
  stepgrid::PadSetup setup(
      {window, window, pad, motion, PadButtonMapPath(ProgramFolder(), UserFolders::FromEnvironment())});
  window.Bind(setup);
  setup.ShowOpening();
  // Every 10 ms: SDL's joystick state brought up to date, then the capture step.
  window.Run([&] {
    joystick.PassEventsTo(pad);
    window.ShowPadName(pad.Name());
    setup.CaptureTick();
  });
  return 0;
}
