#pragma once
// A named pipe where one of the game's files should be, and a bound on how long
// reading it may take: a reader stuck on the pipe is set free by a writer that
// opens it after a few seconds, so a fault fails the test instead of hanging it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace fifo_in_place {

inline constexpr std::chrono::seconds kFreedAfter{4};

class FifoInPlace {
 public:
  explicit FifoInPlace(const std::string& path) : path_(path) {
    std::filesystem::remove(path);
    if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + path);
    freer_ = std::thread([this] {
      const auto until = std::chrono::steady_clock::now() + kFreedAfter;
      while (!done_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // Keep offering a writer until the reader is gone: it may open the pipe late.
      while (!done_) {
        const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
  }
  ~FifoInPlace() {
    done_ = true;
    freer_.join();
    std::filesystem::remove(path_);
  }
  FifoInPlace(const FifoInPlace&) = delete;
  FifoInPlace& operator=(const FifoInPlace&) = delete;

 private:
  std::string path_;
  std::atomic<bool> done_{false};
  std::thread freer_;
};

// Seconds taken by `read`, which must stay well under kFreedAfter.
template <typename Read>
double SecondsTaken(Read read) {
  const auto start = std::chrono::steady_clock::now();
  read();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace fifo_in_place
