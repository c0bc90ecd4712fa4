// gelmora-sim: the game core run headless, scripted and seeded (see --help).
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/pad_button_map.h"
#include "platform/replay_files.h"
#include "sim/exit_status.h"
#include "sim/options.h"
#include "sim/script.h"
#include "sim/simulation.h"
#include "sim/usage_error.h"

namespace {

// The map's text for the game; the game itself judges what it says.
std::string ReadMapFile(const std::string& path) {
  PadButtonMapText file = ReadPadButtonMapText(path);
  // Only a missing or unreadable file is a usage error; any other status hands the text on for the
  // game to judge.
  if (file.status == PadButtonMapText::Status::Missing) {
    throw UsageError("cannot read the pad button map " + path + ": there is no such file");
  }
  if (file.status == PadButtonMapText::Status::Unreadable) {
    throw UsageError("cannot read the pad button map " + path + ": " + file.problem);
  }
  return std::move(file.text);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // Declared outside the try, so the simulation built inside it is still there for the run below.
  std::unique_ptr<Simulation> simulation;
  try {
    const SimOptions options = ParseOptions(arguments);
    if (options.help) {
      std::cout << kSimHelp;
      return kExitDone;
    }
    if (options.replayPath) {
      ReplayFile file = ReadReplayFile(*options.replayPath);
      // A replay brings its own inputs, so no script or pad map is read for it.
      if (!file.replay) throw UsageError("cannot play the replay " + file.problem);
      simulation = std::make_unique<Simulation>(options, std::move(*file.replay), std::cout);
    } else {
      std::unique_ptr<ScriptReader> script =
          options.scriptPath ? ScriptReader::ForFile(*options.scriptPath) : nullptr;
      // Without a map file the game gets kStraightPadMap.
      std::string padMap = options.mapPath ? ReadMapFile(*options.mapPath) : kStraightPadMap;
      simulation = std::make_unique<Simulation>(options, std::move(script), std::move(padMap), std::cout);
    }
  } catch (const UsageError& error) {
    // Only setup errors are caught here; later failures come back as the status from Start or Run.
    std::cerr << "gelmora-sim: " << error.what() << '\n';
    return kExitUsage;
  }

  int status = simulation->Start(std::cerr);
  // Run is entered only when Start succeeded; otherwise Start's status is returned.
  if (status == kExitDone) status = simulation->Run(std::cerr);
  // A failed flush of standard output is reported as an output error with the usage status, unless
  // the run already ended with it.
  if (!std::cout.flush() && status != kExitUsage) {
    std::cerr << "gelmora-sim: " << OutputError() << '\n';
    return kExitUsage;
  }
  return status;
}
