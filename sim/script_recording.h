#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/input/controls.h"
#include "sim/script_line.h"

// The controls of a run, tick by tick, kept as a script (--record-script):
// equal ticks in a row make one line.
class ScriptRecording {
 public:
  void Add(const Controls& controls);
  // The script's text, a line end after each line; empty with `problem` set
  // when a tick's controls hold what no script word says.
  std::string Text(std::string& problem) const;

 private:
  std::vector<ScriptStep> steps_;
};
