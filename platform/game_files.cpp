#include "platform/game_files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "common/pad_button_map.h"

namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

fs::path Beside(const std::string& programFolder) { return fs::path(programFolder) / "components"; }

// <prefix>/games/gelmora keeps its data in <prefix>/share/games/gelmora.
fs::path Installed(const std::string& programFolder) {
  return fs::path(programFolder).parent_path() / "share" / "games" / "gelmora";
}

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

bool IsAbsolute(const std::optional<std::string>& path) { return path && fs::path(*path).is_absolute(); }

// The player's own folder of the game, by the base directory rules: a relative
// XDG_CONFIG_HOME is to be ignored, and so is a relative HOME.
std::optional<fs::path> PlayersFolder(const UserFolders& user) {
  if (IsAbsolute(user.configHome)) return fs::path(*user.configHome) / "gelmora";
  if (!IsAbsolute(user.home)) return std::nullopt;
  return fs::path(*user.home) / ".config" / "gelmora";
}

}  // namespace

std::string DataFolder(const std::string& programFolder) {
  for (const fs::path& folder : {Beside(programFolder), Installed(programFolder)}) {
    if (IsFolder(folder)) return folder.string();
  }
  throw std::runtime_error("cannot find the game's pictures and sounds: neither " + Beside(programFolder).string() +
                           " nor " + Installed(programFolder).string() + " is a folder");
}

UserFolders UserFolders::FromEnvironment() {
  UserFolders user{Variable("XDG_CONFIG_HOME"), Variable("HOME"), Variable("XDG_STATE_HOME")};
  if (!IsAbsolute(user.home)) {
    user.home.reset();
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
      user.home = entry->pw_dir;
  }
  return user;
}

std::optional<std::string> PadButtonMapPath(const std::string& programFolder, const UserFolders& user) {
  const fs::path beside = Beside(programFolder);
  const bool installed = !IsFolder(beside) && IsFolder(Installed(programFolder));
  // Beside the program when Stepgrid may write there: the deepest of the map's
  // folders that is already there, where it makes the rest.
  fs::path existing = beside / "joystick";
  while (!IsFolder(existing) && existing != programFolder) existing = existing.parent_path();
  if (!installed && access(existing.c_str(), W_OK) == 0) return programFolder + kPadButtonMapRelativePath;

  const std::optional<fs::path> players = PlayersFolder(user);
  if (!players) return std::nullopt;
  return (*players / "buttons.txt").string();
}

std::optional<std::string> SettingsPath(const UserFolders& user) {
  const std::optional<fs::path> players = PlayersFolder(user);
  if (!players) return std::nullopt;
  return (*players / "settings").string();
}
