// The player's settings file: read at start-up (missing, unreadable or damaged
// gives the defaults, the last two with one line naming the file), written
// whole or not at all at every change, never through a planted link.
#include "platform/settings_file.h"
#include "tests/support/file_size_limit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
 protected:
  SettingsFile() {
    std::string name = (fs::temp_directory_path() / "gelmora-settings-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    folder = name;
    path = (folder / "gelmora" / "settings").string();
  }
  ~SettingsFile() override {
    std::error_code ignored;
    fs::permissions(folder / "gelmora", fs::perms::owner_all, ignored);
    fs::remove_all(folder);
  }

  void Lay(const std::string& text) const {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<fs::path> FolderEntries() const {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) entries.push_back(entry.path());
    return entries;
  }

  fs::path folder;
  std::string path;
  std::ostringstream errors;
};

TEST_F(SettingsFile, WhatTheFileSaysOrTheDefaults) {
  const struct {
    const char* text;  // null: no file
    bool marks;
    const char* problem;  // in the one line on stderr; null: nothing said
  } kCases[] = {
      {nullptr, false, nullptr},
      {"marks=on\n", true, nullptr},
      {"marks=off\n", false, nullptr},
      {"# Gelmora\r\n\r\n marks = on \r\nvolume=3\n", true, nullptr},
      {"marks=on", true, nullptr},
      {"", false, nullptr},
      {"marks=on\nmarks=yes\n", false, "line 2 gives marks 'yes', not on or off"},
      {"marks\n", false, "line 1 is not key=value: 'marks'"},
      {"marks=on\n\x1b[2J\x01\n", false, "line 2 is not key=value: '\\x1b[2J\\x01'"},
      {"marks=off\n", false, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text ? c.text : "no file");
    fs::remove_all(folder / "gelmora");
    if (c.text) Lay(c.text);
    errors.str("");
    EXPECT_EQ(ReadSettingsFile(path, errors).marks, c.marks);
    if (c.problem == nullptr) {
      EXPECT_EQ(errors.str(), "");
    } else {
      EXPECT_EQ(errors.str(), "Gelmora: the settings file " + path + " " + c.problem +
                                  "; playing with the default settings (marks off)\n");
    }
  }
  Lay(std::string(5000, '#'));
  errors.str("");
  EXPECT_FALSE(ReadSettingsFile(path, errors).marks);
  EXPECT_NE(errors.str().find("is longer than 4096 bytes"), std::string::npos) << errors.str();
}

// A folder or a named pipe in the file's place (the pipe not waited on), or
// (unless root, who reads anything) a file the player may not read.
TEST_F(SettingsFile, AnUnreadableFileGivesTheDefaultsAndOneLine) {
  std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[this] { fs::create_directories(path); }, "is not a plain file"},
      {[this] {
         fs::create_directories(fs::path(path).parent_path());
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
       },
       "is not a plain file"},
  };
  if (geteuid() != 0) {
    cases.push_back({[this] {
                       Lay("marks=on\n");
                       fs::permissions(path, fs::perms::none);
                     },
                     "cannot be read (Permission denied)"});
  }
  for (const auto& [lay, problem] : cases) {
    SCOPED_TRACE(problem);
    fs::remove_all(folder / "gelmora");
    lay();
    errors.str("");
    EXPECT_FALSE(ReadSettingsFile(path, errors).marks);
    EXPECT_EQ(errors.str(), "Gelmora: the settings file " + path + " " + problem +
                                "; playing with the default settings (marks off)\n");
  }
}

TEST_F(SettingsFile, WrittenWholeAndReadBack) {
  for (const bool marks : {true, false, true}) {
    ASSERT_TRUE(WriteSettingsFile(path, Settings{marks}, errors));
    EXPECT_EQ(Contents(path), marks ? "marks=on\n" : "marks=off\n");
    EXPECT_EQ(ReadSettingsFile(path, errors), Settings{marks});
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{path}) << "no temporary file stays";
  }
  EXPECT_EQ(errors.str(), "");
}

// A write cut short leaves the old file as it was, and says so in one line.
TEST_F(SettingsFile, AFailedWriteLeavesTheOldFileAndSaysSo) {
  ASSERT_TRUE(WriteSettingsFile(path, Settings{true}, errors));
  {
    const FileSizeLimit limit(3);
    EXPECT_FALSE(WriteSettingsFile(path, Settings{false}, errors));
  }
  EXPECT_EQ(Contents(path), "marks=on\n");
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{path});
  EXPECT_EQ(errors.str(), "Gelmora: the settings are not saved. Could not write " + path + ": File too large.\n");
}

// A link planted where the settings file goes, to a file of the player's: the
// write replaces the link and leaves the file it pointed at alone.
TEST_F(SettingsFile, APlantedLinkIsReplacedNotWrittenThrough) {
  fs::create_directories(fs::path(path).parent_path());
  const fs::path target = folder / "precious";
  std::ofstream(target) << "keep me\n";
  fs::create_symlink(target, path);
  ASSERT_TRUE(WriteSettingsFile(path, Settings{true}, errors));
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
  EXPECT_EQ(Contents(path), "marks=on\n");
  EXPECT_EQ(Contents(target), "keep me\n");
}

}  // namespace
