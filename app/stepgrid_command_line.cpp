/*
 * Parses Stepgrid's arguments, where --help, given any number of times, is the only word accepted,
 * and holds the usage text printed for it.
 */
#include "app/stepgrid_command_line.h"

const char* const kStepgridHelp = R"(Usage: stepgrid [--help]

Sets up a ten-button floor pad for Gelmora: the dialog asks for the pad's
buttons one after another and saves which joystick button is which in the pad
button map the game reads (~/.config/gelmora/buttons.txt once installed,
components/joystick/buttons.txt beside the programs when they run from a
folder of their own).

  --help  this text
)";

StepgridCommandLine ParseStepgridCommandLine(std::span<const std::string_view> arguments) {
  StepgridCommandLine line;
  for (const std::string_view argument : arguments) {
    // The first other word ends the parse with error set, even after an earlier --help.
    if (argument != "--help") {
      line.error = "unknown option '" + std::string(argument) + "' (stepgrid --help lists the options)";
      return line;
    }
    line.help = true;
  }
  return line;
}
