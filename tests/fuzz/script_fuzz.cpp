// Fuzz target: gelmora-sim's script reader on any text. A bad line is a
// UsageError and nothing else; a script it reads is written again line by line
// (FormatScriptLine, as --record-script writes) and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "sim/script.h"
#include "sim/usage_error.h"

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
    const std::optional<std::string> line = FormatScriptLine(step);
    if (!line) std::abort();  // every step a script holds can be written as a line
    again += *line + '\n';
  }
  std::istringstream reread(again);
  if (ParseScript(reread, "again.txt") != script) std::abort();
  return 0;
}
