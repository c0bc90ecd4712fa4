/*
 * Records a run's controls tick by tick, merging equal neighbours into one step, then prints the
 * steps as script lines. `tick` is each step's first tick, so a failure names where those controls
 * began.
 */
#include "sim/script_recording.h"

#include <optional>

void ScriptRecording::Add(const Controls& controls) {
  if (!steps_.empty() && steps_.back().controls == controls) {
    ++steps_.back().ticks;
  } else {
    steps_.push_back({1, controls});
  }
}

std::string ScriptRecording::Text(std::string& problem) const {
  std::string text;
  int64_t tick = 1;
  for (const ScriptStep& step : steps_) {
    const std::optional<std::string> line = FormatScriptLine(step);
    if (!line) {
      problem = "the controls of tick " + std::to_string(tick) + " hold what no script word says";
      return {};
    }
    text += *line + '\n';
    tick += step.ticks;
  }
  return text;
}
