/*
 * Reads, checks and writes the settings file. ReadSettingsFile takes ReadText's bytes, or its
 * missing flag, or its problem, and passes the bytes to ParseSettings. On any problem it writes
 * one line and returns the defaults. WriteSettingsFile formats the settings and hands the text to
 * WriteWholeFile. ReadText and ParseSettings share the kMostBytes cap.
 */
#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "common/printable.h"
#include "common/whole_file.h"

namespace {

// A settings file is a few short lines; anything longer is not one.
constexpr std::size_t kMostBytes = 4096;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  // A line of only blanks comes out empty, and the parser then passes it over.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  // For " ab\r", first is 1 and last is 2, so the length 2 - 1 + 1 = 2 gives "ab".
  return text.substr(first, last - first + 1);
}

// The whole file, or why it cannot be read; none when there is no file.
struct FileText {
  bool missing = false;
  std::string text;
  std::string problem;
};

FileText ReadText(const std::string& path) {
  FileText file;
  // Without blocking: a named pipe planted there is refused by its type, not waited on.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) {
      file.missing = true;
    } else {
      file.problem = std::string("cannot be read (") + std::strerror(errno) + ")";
    }
    return file;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file.problem = "is not a plain file";
  } else {
    // One byte over the cap, so an oversized file reads past kMostBytes and ParseSettings then
    // rejects it by its length.
    char buffer[kMostBytes + 1];
    // For a 10000-byte file, one read of up to 4097 bytes already passes 4096 and ends the loop;
    // the rest is never read.
    while (file.problem.empty() && file.text.size() <= kMostBytes) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) file.problem = std::string("cannot be read (") + std::strerror(errno) + ")";
      // A read of zero bytes is the end of the file.
      if (got <= 0) break;
      file.text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(fd);
  return file;
}

}  // namespace

std::string FormatSettings(const Settings& settings) {
  return std::string("marks=") + (settings.marks ? "on" : "off") + "\n";
}

ParsedSettings ParseSettings(std::string_view text) {
  if (text.size() > kMostBytes) return {{}, "is longer than " + std::to_string(kMostBytes) + " bytes"};
  ParsedSettings parsed;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line without a newline takes the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Blank and # lines are counted too, so the number in a message is the line's place in the
    // file.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string where = "line " + std::to_string(number) + " ";
    if (equals == std::string_view::npos) {
      return {{}, where + "is not key=value: '" + PrintableExcerpt(line) + "'"};
    }
    const std::string_view key = Trimmed(line.substr(0, equals)), value = Trimmed(line.substr(equals + 1));
    // Unknown keys are skipped only after the = check, so a line without one is refused whatever
    // it holds.
    if (key != "marks") continue;
    if (value == "on" || value == "off") {
      // With several marks lines, the last one wins.
      parsed.settings.marks = value == "on";
    } else {
      return {{}, where + "gives marks '" + PrintableExcerpt(value) + "', not on or off"};
    }
  }
  return parsed;
}

Settings ReadSettingsFile(const std::string& path, std::ostream& errors) {
  const FileText file = ReadText(path);
  if (file.missing) return {};
  std::string problem = file.problem;
  Settings settings;
  if (problem.empty()) {
    const ParsedSettings parsed = ParseSettings(file.text);
    problem = parsed.problem;
    settings = parsed.settings;
  }
  if (!problem.empty()) {
    errors << "Gelmora: the settings file " << path << ' ' << problem
           << "; playing with the default settings (marks off)" << std::endl;
    return {};
  }
  return settings;
}

bool WriteSettingsFile(const std::string& path, const Settings& settings, std::ostream& errors) {
  const std::string failure = WriteWholeFile(path, FormatSettings(settings));
  if (failure.empty()) return true;
  errors << "Gelmora: the settings are not saved. " << failure << std::endl;
  return false;
}
