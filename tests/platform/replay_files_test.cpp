/*
 * Tests where recordings go and how they are kept on disk. ReplayFolder derives a folder from the
 * user's folders. KeepReplay writes one recording named after its time, drops the oldest ones and
 * reports failures as lines on an error stream. ReadReplayFile reads a file back as either a
 * replay or a problem text. The fixture makes a fresh temporary directory for each test and
 * removes it afterwards.
 */
#include "platform/replay_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An absolute stateHome gives <stateHome>/gelmora/replays. A missing or relative one falls back to
// <home>/.local/state. With no absolute folder to use, the answer is no folder.
TEST(ReplayFolder, FollowsTheBaseDirectoryRules) {
  const struct {
    UserFolders user;
    std::optional<std::string> folder;
  } cases[] = {
      {{std::nullopt, "/home/ann", "/home/ann/st"}, "/home/ann/st/gelmora/replays"},
      {{std::nullopt, "/home/ann", std::nullopt}, "/home/ann/.local/state/gelmora/replays"},
      {{std::nullopt, "/home/ann", "relative/st"}, "/home/ann/.local/state/gelmora/replays"},
      {{std::nullopt, std::nullopt, "/st"}, "/st/gelmora/replays"},
      {{"/cfg", std::nullopt, std::nullopt}, std::nullopt},
      {{std::nullopt, "home/ann", "st"}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplayFolder(c.user), c.folder) << c.user.stateHome.value_or("(none)");
}

class ReplayFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX of the buffer in place, so the buffer then holds the created
    // path.
    std::string pattern = (fs::temp_directory_path() / "replays-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  // The directory is removed recursively, including the folders KeepReplay made inside it.
  void TearDown() override { fs::remove_all(root_); }

  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  // A recording of no tick: what the folder does with it is the same for any.
  Replay replay = [] {
    Replay empty;
    empty.gameVersion = "1.75.0";
    return empty;
  }();
};

// The folder is made when missing, the newest 20 recordings are kept, and
// nothing else in it is touched.
TEST_F(ReplayFiles, TheFolderKeepsTheLast20RecordingsAndNothingElseIsTouched) {
  const fs::path folder = root_ / "state/gelmora/replays";
  std::ostringstream errors;
  const std::time_t first = 1'800'000'000;
  // The folder does not exist yet, so the first call must create every level of it.
  for (int i = 0; i < 25; ++i) KeepReplay(folder.string(), first + 60 * i, replay, errors);
  std::ofstream(folder / "notes.txt") << "mine";
  std::ofstream(folder / "1999.gelmora-replay") << "not one of the game's names";
  // This is the 26th recording, so 6 must go. The two files written just before it are not the
  // game's and must stay.
  KeepReplay(folder.string(), first + 60 * 25, replay, errors);
  EXPECT_EQ(errors.str(), "");

  const std::vector<std::string> names = Names(folder);
  // 20 recordings and the 2 foreign files remain. The order checks rely on ReplayName sorting by
  // time and between the two foreign names. names[1] is the recording from i = 6, so the first six
  // were removed.
  ASSERT_EQ(names.size(), 22u);
  EXPECT_EQ(names.front(), "1999.gelmora-replay");
  EXPECT_EQ(names[1], ReplayName(first + 60 * 6));
  EXPECT_EQ(names[20], ReplayName(first + 60 * 25));
  EXPECT_EQ(names.back(), "notes.txt");
  const ReplayFile kept = ReadReplayFile((folder / names[20]).string());
  ASSERT_TRUE(kept.replay) << kept.problem;
  EXPECT_EQ(*kept.replay, replay);
}

TEST_F(ReplayFiles, AFolderThatCannotBeWrittenIsOneLine) {
  // A plain file sits where a directory must be made, so creating file/replays fails.
  std::ofstream(root_ / "file") << "in the way";
  std::ostringstream errors;
  KeepReplay((root_ / "file/replays").string(), 0, replay, errors);
  const std::string said = errors.str();
  EXPECT_EQ(said.find("Gelmora: the game is not recorded: "), 0u) << said;
  EXPECT_NE(said.find((root_ / "file/replays").string()), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

TEST_F(ReplayFiles, ABadFileIsNamedWithWhatIsWrong) {
  const fs::path path = root_ / "game.gelmora-replay";
  // A header line followed by a single byte must be reported as cut short, prefixed with the path.
  std::ofstream(path) << "GELMORA REPLAY\r\n\x01";
  EXPECT_EQ(ReadReplayFile(path.string()).problem, path.string() + ": it is cut short");
  fs::remove(path);
  // A FIFO at the same path is refused as not a plain file.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(ReadReplayFile(path.string()).problem, path.string() + ": it is not a plain file");
}

}  // namespace
