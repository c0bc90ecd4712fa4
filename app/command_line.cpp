/*
 * Turns Gelmora's arguments into a CommandLine and holds the usage text printed for --help.
 * ParseCommandLine walks the arguments once: it sets flags, takes the word after --record or
 * --replay as that option's file, and uses ScreenOption for the screen options. It stops at the
 * first wrong argument with the reason in error. The screen field is filled in only when parsing
 * succeeds, and it is SwitchedMode when no screen option was given.
 */
#include "app/command_line.h"

#include <optional>

const char* const kGelmoraHelp = R"(Usage: gelmora [--window | --scaled] [--marks] [--mute] [--record FILE | --replay FILE]

  -w, --window  play in an 800 x 600 window; the display is left as it is
  --scaled      fill the screen at its own resolution: the picture is scaled up,
                its shape kept, with black bars at the sides
  --marks       mark every organism with its kind, for players who cannot tell
                the colours apart: food a dot, speed a chevron, shield a ring,
                power a star, health a plus; K turns the marks off and on while
                playing and the game remembers the choice
  --mute        start with the music and the sound effects muted; M mutes them
                and brings them back on any screen
  --record FILE write the game's replay to FILE as well (every game is kept
                in ~/.local/state/gelmora/replays, the last 20)
  --replay FILE show a recorded game at its own pace, with its sounds; Escape
                leaves; status 1 when it departs from its recording
  --help        this text

Without an option the game switches the display to 800 x 600 while it runs and
gives the desktop its size back when it ends.
)";

namespace {

// Gives nullopt for any other word, so the caller's last branch reports that word as unknown.
std::optional<ScreenChoice> ScreenOption(std::string_view argument) {
  if (argument == "--window" || argument == "-w") return ScreenChoice::Window;
  if (argument == "--scaled") return ScreenChoice::Scaled;
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  std::optional<ScreenChoice> chosen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // --help does not stop the parse, so a later wrong option still sets error.
    if (argument == "--help") {
      line.help = true;
    } else if (argument == "--marks") {
      line.marks = true;
    } else if (argument == "--record" || argument == "--replay") {
      // A file option as the last argument has no file after it: "--replay" alone gives "--replay
      // needs a file".
      if (i + 1 == arguments.size()) {
        line.error = std::string(argument) + " needs a file";
        return line;
      }
      (argument == "--record" ? line.recordPath : line.replayPath) = std::string(arguments[++i]);
    } else if (argument == "--mute") {
      line.mute = true;
    } else if (const std::optional<ScreenChoice> screen = ScreenOption(argument)) {
      // Repeating one screen option is accepted: "-w --window" passes, but "-w --scaled" fails.
      if (chosen && *chosen != *screen) {
        line.error = "--window and --scaled cannot be used together";
        return line;
      }
      chosen = screen;
    } else {
      line.error = "unknown option '" + std::string(argument) + "' (gelmora --help lists the options)";
      return line;
    }
  }
  // Checked after the loop because the two options may come in either order.
  if (line.recordPath && line.replayPath) {
    line.error = "--record and --replay cannot be used together (watching a replay records nothing)";
    return line;
  }
  line.screen = chosen.value_or(ScreenChoice::SwitchedMode);
  return line;
}
