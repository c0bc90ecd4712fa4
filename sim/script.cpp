/*
 * Reads script lines from a stream or a file one at a time, turns each into a ScriptStep through
 * ParseScriptLine, and turns bad lines and read failures into UsageError naming the source and
 * line number. A named pipe is opened by Next the first time a line is asked for. ParseScript
 * drains a reader into a vector.
 */
#include "sim/script.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "sim/usage_error.h"

ScriptReader::ScriptReader(std::istream& in, std::string source) : in_(&in), source_(std::move(source)) {
  // Reserving the longest line means line_ never has to grow while reading.
  line_.reserve(kMaxScriptLineBytes);
}

ScriptReader::ScriptReader(std::string path, std::string source) : path_(std::move(path)), source_(std::move(source)) {
  line_.reserve(kMaxScriptLineBytes);
}

std::unique_ptr<ScriptReader> ScriptReader::ForFile(const std::string& path) {
  if (path == "-") return std::make_unique<ScriptReader>(std::cin, "standard input");
  // Uses new because this constructor is private, which make_unique cannot reach.
  std::unique_ptr<ScriptReader> reader(new ScriptReader(path, path));
  // Opening a named pipe waits for its writer: that waits for the first line,
  // so it is left to the tick that needs it.
  std::error_code ignored;
  // A path that does not exist is not a pipe, so Open runs now and reports it straight away.
  if (!std::filesystem::is_fifo(path, ignored)) reader->Open();
  return reader;
}

void ScriptReader::Open() {
  // Cleared so a leftover errno is not blamed for this failure.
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
      // A last line with no line end still counts as a line.
      return !line_.empty();
    }
    if (c == '\n') return true;
    // Checked before a byte is added, so a line of exactly 4096 bytes passes and byte 4097 throws.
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
      // Tells a failed read apart from a clean end of the script.
      if (in_->bad()) throw UsageError("cannot read the script " + source_);
      return std::nullopt;
    }
    ScriptLine read = ParseScriptLine(line_);
    if (!read.problem.empty()) throw UsageError(source_ + ":" + std::to_string(lineNumber_) + ": " + read.problem);
    if (read.step) return read.step;
  }
}

Script ParseScript(std::istream& in, const std::string& source) {
  ScriptReader reader(in, source);
  Script script;
  while (std::optional<ScriptStep> step = reader.Next()) script.push_back(*step);
  return script;
}
