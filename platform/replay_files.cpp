/*
 * Replay files are read through a size-bounded plain-file read and decoded, or encoded and written
 * whole, and every problem comes back as one line that starts with the path. KeepReplay joins the
 * pieces: it writes under ReplayName's stamp, lists the folder's files that match that stamp
 * pattern, and deletes the oldest beyond kReplaysKept. ReplayFolder picks the folder from the
 * user's state or home directory.
 */
#include "platform/replay_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/whole_file.h"
#include "platform/plain_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kReplayExtension = ".gelmora-replay";
// "YYYY-MM-DD_HH-MM-SS"
constexpr std::size_t kStampLength = 19;

bool IsAbsolute(const std::optional<std::string>& path) { return path && fs::path(*path).is_absolute(); }

// A file named as ReplayName names them, and nothing else.
bool IsRecordingName(const std::string& name) {
  // Nineteen stamp characters followed by the extension; the separators at indices 4, 7, 10, 13
  // and 16 may each be '-' or '_', and every other stamp character must be a digit.
  if (name.size() < kStampLength + kReplayExtension.size() || !name.ends_with(kReplayExtension)) return false;
  for (std::size_t i = 0; i < kStampLength; ++i) {
    const char c = name[i];
    const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
    if (separator ? !(c == '-' || c == '_') : !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

}  // namespace

ReplayFile ReadReplayFile(const std::string& path) {
  PlainFile file = ReadPlainFile(path, kLargestReplay);
  if (!file.problem.empty()) return {std::nullopt, path + ": " + file.problem};
  ReplayDecoded decoded = DecodeReplay(file.bytes);
  if (!decoded.replay) return {std::nullopt, path + ": " + decoded.problem};
  return {std::move(decoded.replay), {}};
}

std::string WriteReplayFile(const std::string& path, const Replay& replay) {
  return WriteWholeFile(path, EncodeReplay(replay));
}

std::optional<std::string> ReplayFolder(const UserFolders& user) {
  // A relative or absent state folder falls back to the home one; when neither is absolute there
  // is no folder.
  if (IsAbsolute(user.stateHome)) return (fs::path(*user.stateHome) / "gelmora" / "replays").string();
  if (!IsAbsolute(user.home)) return std::nullopt;
  return (fs::path(*user.home) / ".local" / "state" / "gelmora" / "replays").string();
}

std::string ReplayName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[kStampLength + 1];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  return std::string(stamp) + std::string(kReplayExtension);
}

void KeepReplay(const std::string& folder, std::time_t when, const Replay& replay, std::ostream& errors) {
  const std::string problem = WriteReplayFile((fs::path(folder) / ReplayName(when)).string(), replay);
  if (!problem.empty()) {
    errors << "Gelmora: the game is not recorded: " << problem << '\n';
    return;
  }
  std::vector<std::string> recordings;
  std::error_code error;
  // With the error-code overloads nothing here throws, and a folder that cannot be listed gives no
  // entries.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (IsRecordingName(name) && entry.is_regular_file(error)) recordings.push_back(name);
  }
  // Fixed-width, zero-padded stamps sort by name in time order, so with 23 recordings extra is 3
  // and the three oldest go; the file just written is among those counted.
  std::sort(recordings.begin(), recordings.end());
  const std::size_t extra = recordings.size() > kReplaysKept ? recordings.size() - kReplaysKept : 0;
  for (std::size_t i = 0; i < extra; ++i) fs::remove(fs::path(folder) / recordings[i], error);
}
