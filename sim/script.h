#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/script_line.h"

using Script = std::vector<ScriptStep>;

// The longest script line, its line end left out: a longer one is a bad line,
// so an endless line (/dev/zero, say) is refused rather than held in memory.
constexpr std::size_t kMaxScriptLineBytes = 4096;

// Reads script lines "COUNT CONTROL..." one at a time, as the run needs them
// ("#" starts a comment, blank lines are skipped): a script of any length, even
// an endless one, is held one line at a time.
class ScriptReader {
 public:
  // Reads from `in`, which must outlive the reader; `source` names it in messages.
  ScriptReader(std::istream& in, std::string source);
  // Reads the file at `path` (standard input for "-"); a named pipe is opened
  // at the first line asked for, as opening it waits for its writer. Throws
  // UsageError when the file cannot be opened.
  static std::unique_ptr<ScriptReader> ForFile(const std::string& path);

  // The next step, nullopt at the end of the script. Throws UsageError naming
  // the source and the line number of a bad or too long line, or when the
  // script cannot be read.
  std::optional<ScriptStep> Next();

 private:
  ScriptReader(std::string path, std::string source);
  // Opens the file at path_; throws UsageError naming it when it cannot.
  void Open();
  // Reads the next line into line_, its line end left out; false at the end.
  bool ReadLine();

  std::unique_ptr<std::istream> file_;  // opened by Next() for a path
  std::string path_;
  std::istream* in_ = nullptr;
  std::string source_;
  std::string line_;  // reused for every line
  int lineNumber_ = 0;
};

// Reads a whole script (a test's or a fuzzer's); throws as ScriptReader::Next does.
Script ParseScript(std::istream& in, const std::string& source);
