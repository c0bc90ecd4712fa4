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

// The script's control words, by key.
constexpr std::array<std::pair<Key, const char*>, 11> kKeyWords = {{
    {Key::Enter, "start"},
    {Key::Shift, "select"},
    {Key::Escape, "esc"},
    {Key::Numpad1, "kp1"},
    {Key::Numpad2, "kp2"},
    {Key::Numpad3, "kp3"},
    {Key::Numpad4, "kp4"},
    {Key::Numpad6, "kp6"},
    {Key::Numpad7, "kp7"},
    {Key::Numpad8, "kp8"},
    {Key::Numpad9, "kp9"},
}};

std::string LineOf(const ScriptStep& step) {
  std::string line = std::to_string(step.ticks);
  for (const Key key : step.controls.keys) {
    for (const auto& [wordKey, word] : kKeyWords) {
      if (wordKey == key) line += std::string(" ") + word;
    }
  }
  if (step.controls.padButtons != 0) line += " pad=" + std::to_string(step.controls.padButtons);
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
