/*
 * Reads the /proc/self/exe link and drops its last part to give the program's folder, throwing
 * when the link cannot be read.
 */
#include "platform/program_folder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find the program's folder: /proc/self/exe: " + error.message());
  return program.parent_path().string();
}
