#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "game/input/controls.h"

// One script line: hold `controls` for `ticks` ticks.
struct ScriptStep {
  int64_t ticks = 0;
  Controls controls;
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

using Script = std::vector<ScriptStep>;

// Reads script lines "COUNT CONTROL..." ("#" starts a comment, blank lines are
// skipped). Throws UsageError naming `source` and the line number of a bad line.
Script ParseScript(std::istream& in, const std::string& source);

// Reads the script file at `path`, or standard input for "-".
Script ReadScriptFile(const std::string& path);
