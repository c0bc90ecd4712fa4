// Stepgrid: the pad setup dialog. FLTK draws the dialog; SDL is started for
// its joystick subsystem only.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/stepgrid_command_line.h"
#include "common/pad_button_map.h"
#include "padsetup/pad_setup.h"
#include "padsetup/setup_window.h"
#include "platform/game_files.h"
#include "platform/program_folder.h"
#include "platform/sdl_joystick_session.h"
#include "platform/sdl_pad_poll.h"
#include "platform/standard_descriptors.h"

namespace {

constexpr int kExitUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardDescriptors();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const StepgridCommandLine line = ParseStepgridCommandLine(arguments);
  if (!line.error.empty()) {
    std::cerr << "Stepgrid: " << line.error << '\n';
    return kExitUsage;
  }
  if (line.help) {
    std::cout << kStepgridHelp;
    return 0;
  }
  SdlJoystickSession joystick(std::cerr);
  SdlPadPoll pad;
  stepgrid::SetupWindow window;
  const std::string programFolder = ProgramFolder();
  const std::optional<std::string> mapPath = PadButtonMapPath(programFolder, UserFolders::FromEnvironment());
  const std::string noPlace =
      mapPath ? "" : programFolder + "/components/joystick cannot be written and " + kNoHomeFolder;
  stepgrid::PadSetup setup({window, window, pad, mapPath.value_or(""), noPlace});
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
