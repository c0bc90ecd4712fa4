/*
 * Reads a whole file into memory. It refuses anything but a regular file and anything larger than
 * the caller's limit, and returns either the bytes or a one-line problem.
 */
#include "platform/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor at the end of one read.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

PlainFile Problem(const std::string& problem) { return {{}, problem}; }

}  // namespace

PlainFile ReadPlainFile(const std::string& path, size_t largest) {
  // O_NONBLOCK keeps open from waiting on a FIFO with no writer. The file type is checked next,
  // before any read.
  const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (file.fd < 0) return Problem(std::string("cannot be opened: ") + std::strerror(errno));
  struct stat info;
  if (fstat(file.fd, &info) != 0) return Problem(std::string("cannot be read: ") + std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return Problem("it is a folder");
  if (!S_ISREG(info.st_mode)) return Problem("it is not a plain file");
  if (static_cast<unsigned long long>(info.st_size) > largest) {
    return Problem("too large: " + std::to_string(info.st_size) + " bytes, more than " + std::to_string(largest));
  }
  PlainFile read;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(file.fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Problem(std::string("cannot be read: ") + std::strerror(errno));
    if (count == 0) break;
    read.bytes.append(buffer, static_cast<size_t>(count));
    // The size is checked again while reading, since the file may have grown after fstat. Reading
    // stops at most one buffer past the limit.
    if (read.bytes.size() > largest) return Problem("too large: more than " + std::to_string(largest) + " bytes");
  }
  return read;
}
