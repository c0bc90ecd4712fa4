/*
 * Sets up the screen pictures and output folder for the simulator's frames and writes the canvas
 * as a PNG every K-th tick. Both the picture loading and the folder creation run in the
 * constructor and turn failures into UsageError, so a bad --frames setting stops the run before
 * any tick.
 */
#include "sim/frame_writer.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "common/whole_file.h"
#include "platform/game_files.h"
#include "platform/program_folder.h"
#include "sim/usage_error.h"

namespace {

std::unique_ptr<ScreenPictureSet> LoadPictures(const std::string& dataFolder) {
  try {
    return LoadScreenPictures(dataFolder);
  } catch (const std::runtime_error& error) {
    // Rewrapped so a missing or bad picture is reported as a usage problem, not a game fault.
    throw UsageError(std::string("--frames: ") + error.what());
  }
}

}  // namespace

FrameWriter::FrameWriter(const std::string& folder, int64_t every, const std::string& dataFolder)
    : folder_(folder), every_(every), pictures_(LoadPictures(dataFolder)) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // is_directory checks the result even when no error was reported.
  if (error || !std::filesystem::is_directory(folder_)) {
    throw UsageError("--frames: cannot make the folder " + folder_ + (error ? ": " + error.message() : ""));
  }
}

void FrameWriter::AfterTick(int64_t tick) {
  // With every_ at 10, ticks 0, 10 and 20 are written as frame-000000.png, frame-000010.png and
  // frame-000020.png.
  if (tick % every_ != 0) return;
  char name[32];
  std::snprintf(name, sizeof name, "/frame-%06lld.png", static_cast<long long>(tick));
  const std::string path = folder_ + name;
  // png_ keeps its buffer between frames, so it does not grow anew for each.
  EncodePng(canvas_.pixels(), canvas_.width(), canvas_.height(), png_);

  if (const std::string reason = ReplaceFile(path, png_); !reason.empty()) {
    throw std::runtime_error("cannot write " + path + ": " + reason);
  }
}

std::string RunningDataFolder() {
  try {
    return DataFolder(ProgramFolder());
  } catch (const std::runtime_error& error) {
    throw UsageError(error.what());
  }
}
