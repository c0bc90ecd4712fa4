#pragma once
// Runs the built gelmora-sim (from GELMORA_BIN) as a player of it would.
#include <string>
#include <vector>

struct SimRun {
  int status;
  std::string out;
  std::string err;
};

// Runs gelmora-sim with `arguments`, `input` on its standard input.
SimRun RunSim(const std::vector<std::string>& arguments, const std::string& input = "");

// A fresh folder for a test's files, removed with it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Writes `text` to the named file in the folder; returns its path.
  std::string Write(const std::string& name, const std::string& text) const;
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The lines of `text`, without their line ends.
std::vector<std::string> Lines(const std::string& text);
