#pragma once
#include <optional>
#include <string>

// Where the programs' files are, by one rule for both programs and the
// simulator. Run from a build folder or an unpacked copy, the files lie in
// components/ beside the program; installed as a Debian game
// (<prefix>/games/gelmora), the pictures and sounds are in
// <prefix>/share/games/gelmora and the pad button map is the player's own.

// The folder of the pictures and the sound folder, beside each other. Throws
// std::runtime_error naming the places looked at when neither is there.
std::string DataFolder(const std::string& programFolder);

// Why the player has no folder of the game, for the messages that say so.
inline constexpr const char* kNoHomeFolder =
    "neither XDG_CONFIG_HOME nor HOME is an absolute path, and the password database gives no home";

// The player's folders, as the environment gives them.
struct UserFolders {
  std::optional<std::string> configHome;  // XDG_CONFIG_HOME
  std::optional<std::string> home;        // HOME when absolute, else the password database's
  std::optional<std::string> stateHome;   // XDG_STATE_HOME
  static UserFolders FromEnvironment();
};

// The pad button map: components/joystick/buttons.txt beside the program when
// the program runs from a folder of its own that may be written (a build
// folder, an unpacked copy), else, as when installed,
// $XDG_CONFIG_HOME/gelmora/buttons.txt (~/.config when the variable is unset,
// empty or relative); none when there is no home either (a relative HOME is none).
std::optional<std::string> PadButtonMapPath(const std::string& programFolder, const UserFolders& user);

// The player's settings: $XDG_CONFIG_HOME/gelmora/settings (~/.config when the
// variable is unset, empty or relative), whether installed or not; none when
// there is no home either.
std::optional<std::string> SettingsPath(const UserFolders& user);
