/*
 * Test helpers that run the built gelmora-sim through the shell, feed its standard input from a
 * file and capture its output and error streams. Each run works in its own ScratchFolder, a
 * temporary directory created with mkdtemp and removed in the destructor. Every argument and path
 * is single-quoted before it reaches the command line.
 */
#include "tests/sim/sim_process.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Uses shell single quoting: each `'` closes the quote, adds an escaped quote and reopens, so
// "it's" becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Reads the file in binary so the program's bytes, including any CR, come back unchanged.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gelmora-sim-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, which is why the pattern string's own buffer is passed.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload keeps removal failures from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream(Path(name), std::ios::binary) << text;
  return Path(name);
}

SimRun RunSim(const std::vector<std::string>& arguments, const std::string& input) {
  const char* bin = std::getenv("GELMORA_BIN");
  if (bin == nullptr) throw std::runtime_error("GELMORA_BIN is not set");
  // The streams folder outlives the command and is removed only after both output files have been
  // read into the result.
  const ScratchFolder streams;
  std::string command = Quoted(std::string(bin) + "/gelmora-sim");
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  command += " <" + Quoted(streams.Write("in", input)) + " >" + Quoted(streams.Path("out")) + " 2>" +
             Quoted(streams.Path("err"));
  const int result = std::system(command.c_str());
  // A process that did not exit normally, for example one killed by a signal, reports status -1.
  return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, ReadAll(streams.Path("out")), ReadAll(streams.Path("err"))};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each '\n' but not a '\r'. A last line without a newline is still kept, and empty
  // text gives no lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
