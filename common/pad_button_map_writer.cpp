#include <cerrno>
#include <cstdio>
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

std::string Failure(const std::string& path, const std::string& reason) {
  return "Could not write " + path + ": " + reason + ".";
}

// Writes the whole text to a new file; returns the C library's reason on failure.
std::string WriteWholeFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return std::strerror(errno);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int writeError = errno;
  if (std::fclose(file) != 0 || !written) return std::strerror(written ? errno : writeError);
  return {};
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
  const std::string temporary = path + ".tmp";
  if (std::string reason = WriteWholeFile(temporary, FormatPadButtonMap(masks)); !reason.empty()) {
    fs::remove(temporary, error);
    return Failure(path, reason);
  }
  fs::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Failure(path, error.message());
  }
  return {};
}
