#pragma once
#include <span>
#include <string>
#include <string_view>

// What a Stepgrid command line asks for: nothing but its usage.
struct StepgridCommandLine {
  bool help = false;
  // Set when the command line is wrong: why, in one line. Stepgrid does not start.
  std::string error;
};

// Reads the arguments after the program name.
StepgridCommandLine ParseStepgridCommandLine(std::span<const std::string_view> arguments);

// What --help prints.
extern const char* const kStepgridHelp;
