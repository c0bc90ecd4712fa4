#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

// How the game shows itself, as the command line chose.
enum class ScreenChoice {
  SwitchedMode,  // no option: the display switched to 800 x 600 while the game runs
  Window,        // --window, -w: an ordinary 800 x 600 window, the display left alone
  Scaled,        // --scaled: the whole screen at its own mode, the picture scaled up
};

// What a Gelmora command line asks for.
struct CommandLine {
  ScreenChoice screen = ScreenChoice::SwitchedMode;
  bool marks = false;  // --marks: the organisms' marks on for this run
  bool mute = false;   // --mute: the sound starts muted
  std::optional<std::string> recordPath;  // --record FILE: the run's replay written there too
  std::optional<std::string> replayPath;  // --replay FILE: a recording shown instead of a game
  bool help = false;
  // Set when the command line is wrong: why, in one line. The game does not start.
  std::string error;
};

// Reads the arguments after the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// What --help prints.
extern const char* const kGelmoraHelp;
