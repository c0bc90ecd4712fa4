#include "sim/script.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <utility>

#include "common/printable.h"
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

// The script's bytes in a message: short, and never a terminal's control sequence.
std::string Quoted(std::string_view word) { return "'" + PrintableExcerpt(word) + "'"; }

// Adds one control word to `controls`; returns an error text, empty when fine.
std::string AddControl(std::string_view word, Controls& controls, bool& padGiven) {
  if (word.starts_with(kPadPrefix)) {
    const std::optional<uint32_t> mask = ParseDecimal<uint32_t>(word.substr(kPadPrefix.size()));
    if (!mask) return "bad pad buttons word in " + Quoted(word) + " (a decimal from 0 to 4294967295)";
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
  return "bad control " + Quoted(word) + " (controls: start, select, esc, kp1 to kp4, kp6 to kp9, pad=MASK)";
}

// The white space that parts the words of a line (the classic locale's).
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Takes the next word off the front of `text`; empty when none is left.
std::string_view NextWord(std::string_view& text) {
  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !IsSpace(text[end])) ++end;
  const std::string_view word = text.substr(start, end - start);
  text.remove_prefix(end);
  return word;
}

}  // namespace

ScriptReader::ScriptReader(std::istream& in, std::string source) : in_(&in), source_(std::move(source)) {
  line_.reserve(kMaxScriptLineBytes);
}

ScriptReader::ScriptReader(std::string path, std::string source) : path_(std::move(path)), source_(std::move(source)) {
  line_.reserve(kMaxScriptLineBytes);
}

std::unique_ptr<ScriptReader> ScriptReader::ForFile(const std::string& path) {
  if (path == "-") return std::make_unique<ScriptReader>(std::cin, "standard input");
  std::unique_ptr<ScriptReader> reader(new ScriptReader(path, path));
  // Opening a named pipe waits for its writer: that waits for the first line,
  // so it is left to the tick that needs it.
  std::error_code ignored;
  if (!std::filesystem::is_fifo(path, ignored)) reader->Open();
  return reader;
}

void ScriptReader::Open() {
  errno = 0;
  file_ = std::make_unique<std::ifstream>(path_, std::ios::binary);
  if (!*file_) {
    throw UsageError("cannot read the script " + source_ +
                     (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
  }
  in_ = file_.get();
}

bool ScriptReader::ReadLine() {
  line_.clear();
  std::streambuf* bytes = in_->rdbuf();
  for (;;) {
    const int c = bytes->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in_->setstate(std::ios::eofbit);
      return !line_.empty();
    }
    if (c == '\n') return true;
    if (line_.size() == kMaxScriptLineBytes) {
      throw UsageError(source_ + ":" + std::to_string(lineNumber_) + ": the line is longer than " +
                       std::to_string(kMaxScriptLineBytes) + " bytes");
    }
    line_ += static_cast<char>(c);
  }
}

std::optional<ScriptStep> ScriptReader::Next() {
  if (in_ == nullptr) Open();
  for (;;) {
    ++lineNumber_;
    bool gotLine = false;
    try {
      gotLine = ReadLine();
    } catch (const std::ios::failure&) {
      // The file's buffer reports a failed read (a folder, say) by throwing.
      throw UsageError("cannot read the script " + source_);
    }
    if (!gotLine) {
      if (in_->bad()) throw UsageError("cannot read the script " + source_);
      return std::nullopt;
    }
    const auto fail = [&](const std::string& problem) {
      throw UsageError(source_ + ":" + std::to_string(lineNumber_) + ": " + problem);
    };
    std::string_view words = std::string_view(line_).substr(0, line_.find('#'));
    std::string_view word = NextWord(words);
    if (word.empty()) continue;
    const std::optional<int64_t> ticks = ParseDecimal<int64_t>(word);
    if (!ticks || *ticks < 0) fail("the line must start with a tick count (a whole number), not " + Quoted(word));
    ScriptStep step{*ticks, {}};
    bool padGiven = false;
    while (!(word = NextWord(words)).empty()) {
      const std::string problem = AddControl(word, step.controls, padGiven);
      if (!problem.empty()) fail(problem);
    }
    return step;
  }
}

Script ParseScript(std::istream& in, const std::string& source) {
  ScriptReader reader(in, source);
  Script script;
  while (std::optional<ScriptStep> step = reader.Next()) script.push_back(*step);
  return script;
}
