#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/input/controls.h"

// One script line: hold `controls` for `ticks` ticks.
struct ScriptStep {
  int64_t ticks = 0;
  Controls controls;
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

// One line of a script read: its step, none for a blank or comment line, or
// the problem of a bad line (without its place, which the reader adds).
struct ScriptLine {
  std::optional<ScriptStep> step;
  std::string problem;
};

// Reads one script line "COUNT CONTROL..." ("#" starts a comment), its line
// end left out. Throws nothing: the simulator and the browser's check mode
// both read scripts with it.
ScriptLine ParseScriptLine(std::string_view line);

// The script line that holds `step`'s controls for its ticks, without a line
// end, which ParseScriptLine reads back as `step`; none when the controls
// hold what no script word says (an axis pushed both ways, or a hat's
// opposite directions, within one tick; a bit of no control).
std::optional<std::string> FormatScriptLine(const ScriptStep& step);
