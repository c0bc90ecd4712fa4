#pragma once
// SDL's disk audio driver for the sound tests: the mixer's output lands in a
// raw file (16-bit stereo at 44100 Hz) that the tests read back as runs of one
// level, so that what played, for how long and in which order can be checked.
// The driver paces itself in real time, so sleeps in a test are audio time too.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace disk_audio {

constexpr int kRate = 44100;

// A level run: `level` is the sign of the samples (+1, -1, or 0 for silence).
struct LevelRun {
  int level;
  long frames;
};

// A private folder laid out like the program folder, removed at the end.
class ProgramFolder {
 public:
  ProgramFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "gelmora-audio-XXXXXX";
    path_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(soundFolder());
  }
  ~ProgramFolder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }
  std::string dataFolder() const { return path_ + "/components"; }
  std::string soundFolder() const { return dataFolder() + "/sound"; }
  std::string output() const { return path_ + "/output.raw"; }

 private:
  std::string path_;
};

// Sends the mixer's output to `rawFile` for the audio opened after this call.
inline void UseDiskDriver(const std::string& rawFile) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", rawFile.c_str(), 1);
  unsetenv("SDL_DISKAUDIODELAY");
}

// Writes `value` as `bytes` little-endian bytes.
inline void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
}

// Writes the header of a mono 16-bit wave at the output's rate with `frames` samples.
inline void WriteWaveHeader(std::ofstream& out, uint32_t frames) {
  auto put = [&](uint32_t value, int bytes) { PutLittleEndian(out, value, bytes); };
  out.write("RIFF", 4);
  put(36 + frames * 2, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  out.write("data", 4);
  put(frames * 2, 4);
}

// A mono 16-bit wave file at the output's rate holding one constant level, so
// that it reaches the output unchanged and is easy to recognise.
inline void WriteLevelWave(const std::string& path, int16_t level, double seconds) {
  const uint32_t frames = static_cast<uint32_t>(seconds * kRate);
  std::ofstream out(path, std::ios::binary);
  WriteWaveHeader(out, frames);
  for (uint32_t i = 0; i < frames; ++i) PutLittleEndian(out, static_cast<uint16_t>(level), 2);
}

// A silent wave file of `bytes` bytes in all, written as a hole: it takes no
// room on the disk, however large.
inline void WriteSilentWave(const std::string& path, uint32_t bytes) {
  constexpr uint32_t kHeaderBytes = 44;
  {
    std::ofstream out(path, std::ios::binary);
    WriteWaveHeader(out, (bytes - kHeaderBytes) / 2);
  }
  std::filesystem::resize_file(path, bytes);
}

// The raw output as runs of one level; samples within +-100 count as silence.
inline std::vector<LevelRun> ReadRuns(const std::string& rawFile) {
  std::ifstream in(rawFile, std::ios::binary);
  std::vector<LevelRun> runs;
  int16_t frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
    const int level = frame[0] > 100 ? 1 : frame[0] < -100 ? -1 : 0;
    if (runs.empty() || runs.back().level != level) runs.push_back({level, 0});
    ++runs.back().frames;
  }
  return runs;
}

// The runs that are not silence, in order.
inline std::vector<LevelRun> Sounds(const std::vector<LevelRun>& runs) {
  std::vector<LevelRun> sounds;
  for (const LevelRun& run : runs) {
    if (run.level != 0) sounds.push_back(run);
  }
  return sounds;
}

inline double Seconds(long frames) { return static_cast<double>(frames) / kRate; }

}  // namespace disk_audio
