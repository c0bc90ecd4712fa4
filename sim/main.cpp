// gelmora-sim: the game core run headless, scripted and seeded (see --help).
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/exit_status.h"
#include "sim/options.h"
#include "sim/script.h"
#include "sim/simulation.h"
#include "sim/usage_error.h"

namespace {

std::string ReadMapFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (!file || !(text << file.rdbuf())) throw UsageError("cannot read the pad button map " + path);
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  std::unique_ptr<Simulation> simulation;
  try {
    const SimOptions options = ParseOptions(arguments);
    if (options.help) {
      std::cout << kSimHelp;
      return kExitDone;
    }
    Script script = options.scriptPath ? ReadScriptFile(*options.scriptPath) : Script{};
    std::string padMap = options.mapPath ? ReadMapFile(*options.mapPath) : kStraightPadMap;
    simulation = std::make_unique<Simulation>(options, std::move(script), std::move(padMap), std::cout);
  } catch (const UsageError& error) {
    std::cerr << "gelmora-sim: " << error.what() << '\n';
    return kExitUsage;
  }

  int status = simulation->Start(std::cerr);
  if (status == kExitDone) status = simulation->Run(std::cerr);
  std::cout.flush();
  return status;
}
