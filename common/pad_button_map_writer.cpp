#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/pad_button_map.h"

std::string FormatPadButtonMap(const std::array<CapturedMask, kPadButtonCount>& masks) {
  std::string line;
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (i > 0) line += ',';
    if (masks[i]) {
      line += std::to_string(*masks[i]);
    } else if (i == kPadButtonCount - 1) {
      line += '0';  // Start is always written as a number
    }
  }
  return line + "\r\n";
}

namespace {

// A first map: written by its owner, read by everyone.
constexpr mode_t kNewMapMode = 0644;

std::string Failure(const std::string& path, const std::string& reason) {
  return "Could not write " + path + ": " + reason + ".";
}

// The permissions of the map file being replaced, or kNewMapMode when there is
// no plain file at `path`.
mode_t MapMode(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return kNewMapMode;
  return info.st_mode & 0777;
}

// Writes all of text to fd and makes it durable; false with errno set on failure.
bool WriteAllAndSync(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return fsync(fd) == 0;
}

// Creates a file of a new name beside `path` (never through a link, never over
// anything already there), writes text into it durably and closes it; `name`
// receives its name. Returns the system's reason on failure, having removed it.
std::string WriteNewFileBeside(const std::string& path, const std::string& text, mode_t mode, std::string& name) {
  name = path + ".XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::strerror(errno);
  std::string reason;
  if (fchmod(fd, mode) != 0 || !WriteAllAndSync(fd, text)) reason = std::strerror(errno);
  if (close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
  if (!reason.empty()) unlink(name.c_str());
  return reason;
}

}  // namespace

std::string WritePadButtonMapFile(const std::string& path,
                                  const std::array<CapturedMask, kPadButtonCount>& masks) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) return Failure(path, "its folder " + folder.string() + " cannot be created (" + error.message() + ")");

  // The old map stays untouched until the new one is complete on disk.
  std::string temporary;
  if (std::string reason = WriteNewFileBeside(path, FormatPadButtonMap(masks), MapMode(path), temporary);
      !reason.empty()) {
    return Failure(path, reason);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    unlink(temporary.c_str());
    return Failure(path, reason);
  }
  return {};
}
