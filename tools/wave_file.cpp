/*
 * Writes a mono 16-bit PCM WAVE file: a 44-byte header built from little-endian fields, then each
 * sample clamped and scaled to a signed 16-bit value.
 */
#include "tools/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace assets {

namespace {

// Emits the lowest byte first, as RIFF requires.
void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
}

}  // namespace

void WriteWave(const std::string& path, const Samples& samples, int rate) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts everything after these 8 bytes: 36 header bytes plus the data.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);                               // fmt chunk size
  PutLittleEndian(out, 1, 2);                                // PCM
  PutLittleEndian(out, 1, 2);                                // mono
  PutLittleEndian(out, static_cast<uint32_t>(rate), 4);      // sample rate
  PutLittleEndian(out, static_cast<uint32_t>(rate * 2), 4);  // bytes per second
  PutLittleEndian(out, 2, 2);                                // block align
  PutLittleEndian(out, 16, 2);                               // bits per sample
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  for (float s : samples) {
    // Scaling by 32767 maps 1 to 32767 and -1 to -32767; the casts sign-extend, and only the low
    // two bytes are written.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767);
    PutLittleEndian(out, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace assets
