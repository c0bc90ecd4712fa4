#include "common/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// A first file: written by its owner, read by everyone.
constexpr mode_t kNewFileMode = 0644;

std::string Failure(const std::string& path, const std::string& reason) {
  return "Could not write " + path + ": " + reason + ".";
}

// The permissions of the file being replaced, or kNewFileMode when there is no
// plain file at `path`.
mode_t FileMode(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return kNewFileMode;
  return info.st_mode & 0777;
}

// Writes all of text to fd, made durable when `sync`; false with errno set on failure.
bool WriteAll(int fd, std::string_view text, bool sync) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return !sync || fsync(fd) == 0;
}

// Creates a file of a new name beside `path` (mkostemp opens it O_CREAT |
// O_EXCL, so never through a link nor over anything already there), writes
// text into it (durably when `sync`) and closes it; `name` receives its name.
// Returns the system's reason on failure, having removed it.
std::string WriteNewFileBeside(const std::string& path, std::string_view text, mode_t mode, bool sync,
                               std::string& name) {
  name = path + ".XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::strerror(errno);
  std::string reason;
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, text, sync)) reason = std::strerror(errno);
  if (close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
  if (!reason.empty()) unlink(name.c_str());
  return reason;
}

// Writes a new file beside `path` and renames it over `path`; the system's
// reason on failure, the new file removed.
std::string RenameNewFileOver(const std::string& path, std::string_view text, bool sync) {
  std::string temporary;
  if (std::string reason = WriteNewFileBeside(path, text, FileMode(path), sync, temporary); !reason.empty()) {
    return reason;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    unlink(temporary.c_str());
    return reason;
  }
  return {};
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view text) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) return Failure(path, "its folder " + folder.string() + " cannot be created (" + error.message() + ")");

  // The old file stays untouched until the new one is complete on disk.
  if (std::string reason = RenameNewFileOver(path, text, true); !reason.empty()) return Failure(path, reason);
  return {};
}

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
  return RenameNewFileOver(path, bytes, false);
}
