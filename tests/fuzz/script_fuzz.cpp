// Fuzz target: gelmora-sim's script reader on any text. A bad line is a
// UsageError and nothing else; a script it reads is read the same again from
// the lines its steps stand for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "sim/script.h"
#include "sim/usage_error.h"

namespace {

// The script's control words, by control.
constexpr std::array<std::pair<Control, const char*>, 11> kControlWords = {{
    {Control::Start, "start"},
    {Control::Select, "select"},
    {Control::Quit, "esc"},
    {Control::DownLeft, "kp1"},
    {Control::Down, "kp2"},
    {Control::DownRight, "kp3"},
    {Control::Left, "kp4"},
    {Control::Right, "kp6"},
    {Control::UpLeft, "kp7"},
    {Control::Up, "kp8"},
    {Control::UpRight, "kp9"},
}};

std::string LineOf(const ScriptStep& step) {
  std::string line = std::to_string(step.ticks);
  for (const auto& [control, word] : kControlWords) {
    if (step.controls.Holds(control)) line += std::string(" ") + word;
  }
  if (step.controls.pad.buttons != 0) line += " pad=" + std::to_string(step.controls.pad.buttons);
  return line + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  Script script;
  try {
    script = ParseScript(in, "fuzz.txt");
  } catch (const UsageError& error) {
    if (!std::string_view(error.what()).starts_with("fuzz.txt:")) std::abort();
    return 0;
  }

  std::string again;
  for (const ScriptStep& step : script) {
    if (step.ticks < 0) std::abort();
    again += LineOf(step);
  }
  std::istringstream reread(again);
  if (ParseScript(reread, "again.txt") != script) std::abort();
  return 0;
}
