#include "sim/script.h"

#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <utility>

#include "sim/number_text.h"
#include "sim/usage_error.h"

namespace {

// The controls a script can hold, the directions named by their number-pad
// keys (the pad has no 5).
constexpr std::array<std::pair<std::string_view, Control>, 11> kScriptControls = {{
    {"start", Control::Start},
    {"select", Control::Select},
    {"esc", Control::Quit},
    {"kp1", Control::DownLeft},
    {"kp2", Control::Down},
    {"kp3", Control::DownRight},
    {"kp4", Control::Left},
    {"kp6", Control::Right},
    {"kp7", Control::UpLeft},
    {"kp8", Control::Up},
    {"kp9", Control::UpRight},
}};

constexpr std::string_view kPadPrefix = "pad=";

// Adds one control word to `controls`; returns an error text, empty when fine.
std::string AddControl(std::string_view word, Controls& controls, bool& padGiven) {
  if (word.starts_with(kPadPrefix)) {
    const std::optional<uint32_t> mask = ParseDecimal<uint32_t>(word.substr(kPadPrefix.size()));
    if (!mask) return "bad pad buttons word in '" + std::string(word) + "' (a decimal from 0 to 4294967295)";
    if (padGiven) return "pad= given twice";
    controls.padButtons = *mask;
    padGiven = true;
    return {};
  }
  for (const auto& [name, control] : kScriptControls) {
    if (word == name) {
      controls.Hold(control);
      return {};
    }
  }
  return "bad control '" + std::string(word) + "' (controls: start, select, esc, kp1 to kp4, kp6 to kp9, pad=MASK)";
}

}  // namespace

Script ParseScript(std::istream& in, const std::string& source) {
  Script script;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    const auto fail = [&](const std::string& problem) {
      throw UsageError(source + ":" + std::to_string(lineNumber) + ": " + problem);
    };
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    if (!(words >> word)) continue;
    const std::optional<int64_t> ticks = ParseDecimal<int64_t>(word);
    if (!ticks || *ticks < 0) fail("the line must start with a tick count (a whole number), not '" + word + "'");
    ScriptStep step{*ticks, {}};
    bool padGiven = false;
    while (words >> word) {
      const std::string problem = AddControl(word, step.controls, padGiven);
      if (!problem.empty()) fail(problem);
    }
    script.push_back(std::move(step));
  }
  if (in.bad()) throw UsageError("cannot read the script " + source);
  return script;
}

Script ReadScriptFile(const std::string& path) {
  if (path == "-") return ParseScript(std::cin, "standard input");
  std::ifstream file(path);
  if (!file) throw UsageError("cannot read the script " + path);
  return ParseScript(file, path);
}
