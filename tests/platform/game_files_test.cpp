// Where both programs find their files: beside the program in a build folder or
// an unpacked copy, in share/games/gelmora and the player's own folder once
// installed.
#include "platform/game_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch folder, so layouts such as build/bin or usr/games can be built
// under it and removed with it.
class GameFiles : public ::testing::Test {
 protected:
  GameFiles() {
    // mkdtemp fills in the trailing XXXXXX in place, so afterwards `pattern` holds the name of the
    // created folder. Throwing stops the test before any path is built on an empty root.
    std::string pattern = (fs::temp_directory_path() / "gelmora-files-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    root_ = pattern;
  }
  ~GameFiles() override { fs::remove_all(root_); }

  // Folder creates the path with any missing parents and returns it. Path only joins the names, so
  // an expected path can be compared without creating anything.
  std::string Folder(const std::string& path) const {
    fs::create_directories(root_ / path);
    return (root_ / path).string();
  }
  std::string Path(const std::string& path) const { return (root_ / path).string(); }

  // The player's config home and home are both absolute and the third field is unset. Nothing
  // under /home/ann is created, so these paths are compared only as strings.
  const UserFolders player{"/home/ann/.cfg", "/home/ann", std::nullopt};
  fs::path root_;
};

// Only build/bin/components/joystick exists, and both the data folder and the map are expected
// beside the program, not in the player's folder.
TEST_F(GameFiles, ABuildFolderKeepsEverythingBesideTheProgram) {
  const std::string bin = Folder("build/bin");
  Folder("build/bin/components/joystick");
  EXPECT_EQ(DataFolder(bin), Path("build/bin/components"));
  EXPECT_EQ(PadButtonMapPath(bin, player), Path("build/bin/components/joystick/buttons.txt"));
}

// No components folder exists yet, and the map is still expected beside the program.
TEST_F(GameFiles, AProgramAloneInAFolderMakesTheMapBesideIt) {
  const std::string bin = Folder("copy");
  EXPECT_EQ(PadButtonMapPath(bin, player), Path("copy/components/joystick/buttons.txt"));
}

TEST_F(GameFiles, AnInstalledGameReadsItsDataFromShareAndTheMapFromThePlayersFolder) {
  // A program in <prefix>/games counts as installed when <prefix>/share/games/gelmora exists. Data
  // then comes from share, and the map follows the player's config home.
  for (const char* prefix : {"usr", "usr/local"}) {
    SCOPED_TRACE(prefix);
    const std::string games = Folder(std::string(prefix) + "/games");
    Folder(std::string(prefix) + "/share/games/gelmora");
    EXPECT_EQ(DataFolder(games), Path(std::string(prefix) + "/share/games/gelmora"));
    EXPECT_EQ(PadButtonMapPath(games, player), "/home/ann/.cfg/gelmora/buttons.txt");
  }
}

// The settings live in the player's folder whether the game is installed or not;
// with no absolute home there is no such folder, and neither map nor settings.
TEST_F(GameFiles, ThePlayersFolderFollowsTheBaseDirectoryRules) {
  const std::string games = Folder("usr/games");
  Folder("usr/share/games/gelmora");
  // Each row gives config home, home and the unset third field, then the expected map and
  // settings. A relative config home is passed over for home + "/.config". A relative home still
  // yields a path when the config home is absolute, and no absolute folder at all yields nothing.
  const struct {
    UserFolders user;
    std::optional<std::string> map;
    std::optional<std::string> settings;
  } cases[] = {
      {{"/home/ann/.cfg", "/home/ann", std::nullopt}, "/home/ann/.cfg/gelmora/buttons.txt", "/home/ann/.cfg/gelmora/settings"},
      {{std::nullopt, "/home/ann", std::nullopt}, "/home/ann/.config/gelmora/buttons.txt", "/home/ann/.config/gelmora/settings"},
      {{"relative/cfg", "/home/ann", std::nullopt}, "/home/ann/.config/gelmora/buttons.txt", "/home/ann/.config/gelmora/settings"},
      {{"/home/ann/.cfg", std::nullopt, std::nullopt}, "/home/ann/.cfg/gelmora/buttons.txt", "/home/ann/.cfg/gelmora/settings"},
      {{std::nullopt, std::nullopt, std::nullopt}, std::nullopt, std::nullopt},
      {{"relative/cfg", "relative/home", std::nullopt}, std::nullopt, std::nullopt},
      {{std::nullopt, "home/ann", std::nullopt}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // Rows differ only in their folders, so the trace names both, with "(none)" for unset.
    SCOPED_TRACE(c.user.configHome.value_or("(none)") + " " + c.user.home.value_or("(none)"));
    EXPECT_EQ(PadButtonMapPath(games, c.user), c.map);
    EXPECT_EQ(SettingsPath(c.user), c.settings);
  }
}

// Without a home the map still goes beside a program whose folder may be written.
TEST_F(GameFiles, WithoutAHomeABuildFolderStillKeepsItsMap) {
  const std::string bin = Folder("build/bin");
  Folder("build/bin/components/joystick");
  // UserFolders{} leaves every folder unset, as in the last rows above, yet a writable build
  // folder still takes the map.
  EXPECT_EQ(PadButtonMapPath(bin, UserFolders{}), Path("build/bin/components/joystick/buttons.txt"));
}

// The environment's HOME counts only when absolute; else the password database's home is taken.
TEST_F(GameFiles, ARelativeHomeInTheEnvironmentIsIgnored) {
  // HOME is saved and put back after the loop. The checks inside are all EXPECTs, so a failure
  // cannot skip the restore, and an unset HOME is restored by unsetting rather than setting it
  // empty.
  const char* saved = std::getenv("HOME");
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  // The empty value is not absolute either. Both may give no home or an absolute one from the
  // password database, depending on the machine.
  for (const char* home : {"relative/home", "", "/home/ann"}) {
    SCOPED_TRACE(home);
    setenv("HOME", home, 1);
    const std::optional<std::string> taken = UserFolders::FromEnvironment().home;
    if (std::string(home) == "/home/ann") {
      EXPECT_EQ(taken, "/home/ann");
    } else {
      // The message dereferences `taken` only on failure, and that happens only when it holds a
      // relative path.
      EXPECT_TRUE(!taken || fs::path(*taken).is_absolute()) << *taken;
    }
  }
  if (before) {
    setenv("HOME", before->c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

TEST_F(GameFiles, AnUnpackedCopyThatCannotBeWrittenKeepsTheMapInThePlayersFolder) {
  // Root ignores permission bits, so removing write permission would not make the folder
  // unwritable.
  if (geteuid() == 0) GTEST_SKIP() << "root may write any folder";
  const std::string bin = Folder("opt/gelmora");
  const std::string components = Folder("opt/gelmora/components");
  // Without write permission the data is still read from components, while the map moves to the
  // player's folder.
  fs::permissions(components, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_EQ(DataFolder(bin), components);
  EXPECT_EQ(PadButtonMapPath(bin, player), "/home/ann/.cfg/gelmora/buttons.txt");
  // Write permission is given back so the fixture's remove_all can delete the folder.
  fs::permissions(components, fs::perms::owner_write, fs::perm_options::add);
}

// Only lonely/bin exists. The message must name both places searched: components beside the
// program, and share/games/gelmora under the program folder's parent, here lonely.
TEST_F(GameFiles, WithoutItsDataTheGameSaysWhereItLooked) {
  const std::string bin = Folder("lonely/bin");
  try {
    DataFolder(bin);
    FAIL() << "no data folder, yet no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(Path("lonely/bin/components")), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(Path("lonely/share/games/gelmora")), std::string::npos) << error.what();
  }
}

}  // namespace
