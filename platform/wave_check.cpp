/*
 * Checks a sound effect's file by size on disk, then walks its RIFF chunks to take the byte rate
 * from the format chunk and the length from the data chunk's size. SoundEffectProblem rejects on
 * file system facts before opening the file, and LengthProblem reads only chunk headers and the
 * first twelve bytes of the format, seeking past everything else.
 */
#include "platform/wave_check.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

constexpr std::uintmax_t kMostBytes = 5 * 1024 * 1024;
constexpr double kMostSeconds = 10;

// The top byte is widened to unsigned before the shift by 24, so a high bit cannot overflow a
// signed int.
uint32_t LittleEndian32(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

// The length in seconds that the wave's header gives, or a problem.
std::string LengthProblem(std::ifstream& in) {
  char riff[12];
  if (!in.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return "not a RIFF wave file";
  }
  uint32_t bytesPerSecond = 0;
  for (char chunk[8]; in.read(chunk, sizeof chunk);) {
    const uint32_t size = LittleEndian32(chunk + 4);
    if (std::memcmp(chunk, "data", 4) == 0) {
      // A data chunk before any fmt chunk leaves the rate at zero, which the division below would
      // divide by.
      if (bytesPerSecond == 0) return "damaged: its samples come before their format";
      // 88200 bytes per second and a data size of 441000 give 5.0 s.
      const double seconds = static_cast<double>(size) / bytesPerSecond;
      if (seconds > kMostSeconds) return Seconds(seconds) + " s long, more than the 10 s an effect may last";
      return "";
    }
    std::streamoff skip = size + (size & 1);  // chunks are padded to an even size
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char format[12];
      // The byte rate sits at offset 8 of the format body, so a chunk shorter than twelve bytes
      // cannot hold it.
      if (size < sizeof format || !in.read(format, sizeof format)) return "damaged: its format is cut short";
      bytesPerSecond = LittleEndian32(format + 8);
      // Those twelve bytes are already read; only the rest of the chunk is skipped.
      skip -= sizeof format;
    }
    // A seek past the end makes the next header read fail, ending the loop with no samples found.
    in.seekg(skip, std::ios::cur);
  }
  return "damaged: it has no samples";
}

}  // namespace

std::string SoundEffectProblem(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    // The error code keeps both calls from throwing; a failure of either reads as no such file.
    return std::filesystem::exists(path, error) ? "not a plain file" : "no such file";
  }
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  if (error) return error.message();
  if (bytes > kMostBytes) return std::to_string(bytes) + " bytes, more than the 5 MB an effect may have";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be opened";
  return LengthProblem(in);
}
