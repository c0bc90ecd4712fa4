#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/world_fields.h"

// What a gelmora-sim command line asks for.
struct SimOptions {
  bool help = false;
  uint64_t seed = 1;                      // the first re-seed; later ones count up
  std::optional<std::string> scriptPath;  // "-": standard input
  std::optional<std::string> mapPath;     // none: buttons 1 to 10 in diagram order
  std::optional<int64_t> ticks;           // none: to the end of the script
  std::vector<const WorldField*> fields;  // printed after every tick; empty: no line
  std::optional<std::string> framesFolder;
  int64_t frameEvery = 1;
  bool check = false;
  bool stateHash = false;
  bool bot = false;  // the built-in player holds the controls instead of a script
  bool marks = false;  // the frames show each organism's mark; the run is the same
  std::optional<std::string> replayPath;  // play this recording back instead of a script or the bot
  std::optional<std::string> recordPath;  // write the run as a replay here
  std::optional<std::string> recordScriptPath;  // write the run's controls as a script here
};

// Parses the arguments after the program name; throws UsageError naming the
// argument at fault.
SimOptions ParseOptions(std::span<const std::string_view> arguments);

// What --help prints.
extern const char* const kSimHelp;
