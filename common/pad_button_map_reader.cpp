#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "common/pad_button_map.h"
#include "common/printable.h"

namespace {

// A real map is one line of a few dozen bytes; anything larger than this is not
// one, and is refused without being read whole.
constexpr std::size_t kLargestMap = 64 * 1024;

// Editors on some systems start a UTF-8 file with an invisible byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits the text into items at commas and line ends (CR, LF or CR LF). A line
// end closing the text starts no further item, so "1,2\r\n" holds two items.
std::vector<std::string_view> SplitItems(std::string_view text) {
  std::vector<std::string_view> items;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != ',' && c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    items.push_back(text.substr(start, i - start));
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  const bool closedByLineEnd = !text.empty() && (text.back() == '\r' || text.back() == '\n');
  if (!text.empty() && !closedByLineEnd) items.push_back(text.substr(start));
  return items;
}

// Hand-edited files may carry blanks around a number; they mean nothing.
std::string_view TrimBlanks(std::string_view item) {
  while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
  while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
  return item;
}

std::string DescribeItem(std::string_view source, int position, std::string_view item) {
  return std::string(source) + ": item " + std::to_string(position) + " (\"" + PrintableExcerpt(item) + "\", " +
         kPadButtonNames[position - 1] + ")";
}

class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Reads the whole file, but never more than kLargestMap + 1 bytes; false with
// errno set on a read error.
bool ReadBounded(int fd, std::string& text) {
  text.resize(kLargestMap + 1);
  std::size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t got = read(fd, text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  text.resize(filled);
  return true;
}

constexpr const char* kItemForms = "a buttons mask up to 4294967295, hatH.up/right/down/left, or axisA-/axisA+";

constexpr const char* kTooLarge = "it is larger than 64 KB, but a pad button map is one short line";

}  // namespace

PadButtonMapResult ParsePadButtonMap(std::string_view text, std::string_view source) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> items = SplitItems(text);
  if (items.size() < kPadButtonCount) {
    return {std::nullopt, std::string(source) + ": holds " + std::to_string(items.size()) +
                              " items, but a pad button map needs " + std::to_string(kPadButtonCount)};
  }

  PadButtonMap map;
  for (int i = 0; i < kPadButtonCount; ++i) {
    const std::string_view item = TrimBlanks(items[i]);
    if (item.empty()) continue;  // a button never captured reads 0

    const std::optional<PadMapItem> input = ParsePadMapItem(item);
    if (!input) {
      return {std::nullopt, DescribeItem(source, i + 1, items[i]) + " is not a pad input (" + kItemForms + ")"};
    }
    map.items[i] = *input;
  }
  return {map, {}};
}

PadButtonMapText ReadPadButtonMapText(const std::string& path) {
  using Status = PadButtonMapText::Status;
  const auto unreadable = [&path](std::string problem) {
    return PadButtonMapText{Status::Unreadable, path, {}, std::move(problem)};
  };
  // Opened without blocking, so a pipe in the map's place cannot stall the start.
  const OpenFile file(path);
  if (file.fd() < 0) {
    const int error = errno;
    struct stat link;
    if (error == ENOENT && lstat(path.c_str(), &link) == 0) {
      return unreadable("it is a symbolic link to nothing");
    }
    if (error == ENOENT) return {Status::Missing, path, {}, {}};
    return unreadable(std::strerror(error));
  }
  struct stat info;
  if (fstat(file.fd(), &info) != 0) return unreadable(std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return unreadable("it is a folder");
  if (!S_ISREG(info.st_mode)) return unreadable("it is not a plain file");
  if (info.st_size > static_cast<off_t>(kLargestMap)) return unreadable(kTooLarge);
  std::string text;
  if (!ReadBounded(file.fd(), text)) return unreadable(std::strerror(errno));
  if (text.size() > kLargestMap) return unreadable(kTooLarge);
  return {Status::Read, path, std::move(text), {}};
}

PadButtonMapResult ParsePadButtonMap(const PadButtonMapText& file) {
  switch (file.status) {
    case PadButtonMapText::Status::Read:
      return ParsePadButtonMap(file.text, file.source);
    case PadButtonMapText::Status::Missing:
      return {std::nullopt, "no pad button map found at " + file.source + "; Stepgrid makes one"};
    case PadButtonMapText::Status::Unreadable:
      break;
  }
  return {std::nullopt, file.source + ": the pad button map cannot be read" +
                            (file.problem.empty() ? "" : ": " + file.problem)};
}

PadButtonMapResult ReadPadButtonMapFile(const std::string& path) {
  return ParsePadButtonMap(ReadPadButtonMapText(path));
}
