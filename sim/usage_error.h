#pragma once
#include <stdexcept>
#include <string>

// A bad argument, an unreadable file or a bad script line: the run never starts
// and gelmora-sim exits with status 2.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};
