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

// The keys a script can hold. The game's keyboard has no number-pad 5.
constexpr std::array<std::pair<std::string_view, Key>, 11> kKeyControls = {{
    {"start", Key::Enter},
    {"select", Key::Shift},
    {"esc", Key::Escape},
    {"kp1", Key::Numpad1},
    {"kp2", Key::Numpad2},
    {"kp3", Key::Numpad3},
    {"kp4", Key::Numpad4},
    {"kp6", Key::Numpad6},
    {"kp7", Key::Numpad7},
    {"kp8", Key::Numpad8},
    {"kp9", Key::Numpad9},
}};

constexpr std::string_view kPadPrefix = "pad=";

// Adds one control word to `controls`; returns an error text, empty when fine.
std::string AddControl(std::string_view word, HeldControls& controls, bool& padGiven) {
  if (word.starts_with(kPadPrefix)) {
    const std::optional<uint32_t> mask = ParseDecimal<uint32_t>(word.substr(kPadPrefix.size()));
    if (!mask) return "bad pad buttons word in '" + std::string(word) + "' (a decimal from 0 to 4294967295)";
    if (padGiven) return "pad= given twice";
    controls.padButtons = *mask;
    padGiven = true;
    return {};
  }
  for (const auto& [name, key] : kKeyControls) {
    if (word == name) {
      controls.keys.push_back(key);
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
