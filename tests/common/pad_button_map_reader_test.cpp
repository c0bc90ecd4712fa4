#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/pad_button_map.h"

namespace {

using Masks = std::array<int16_t, kPadButtonCount>;

Masks Parse(std::string_view text) {
  const PadButtonMapResult result = ParsePadButtonMap(text, "buttons.txt");
  EXPECT_TRUE(result.map.has_value()) << result.error;
  return result.map.value_or(PadButtonMap{}).masks;
}

TEST(PadButtonMapReader, ReadsTheLineStepgridWrites) {
  EXPECT_EQ(Parse("1,2,4,8,16,32,64,128,256,512\r\n"), (Masks{1, 2, 4, 8, 16, 32, 64, 128, 256, 512}));
}

TEST(PadButtonMapReader, ItemsMayBeSplitByEveryKindOfLineEnd) {
  const Masks expected{1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
  EXPECT_EQ(Parse("1\r\n2\r\n4\r\n8\r\n16\r\n32\r\n64\r\n128\r\n256\r\n512\r\n"), expected);
  EXPECT_EQ(Parse("1\n2\n4\n8\n16\n32\n64\n128\n256\n512"), expected);
  EXPECT_EQ(Parse("1\r2\r4\r8\r16,32\n64\r\n128,256,512"), expected);
}

TEST(PadButtonMapReader, EmptyItemsReadZeroAndOnlyTheFirstTenCount) {
  EXPECT_EQ(Parse("1,2,,,,,,,,0\r\n"), (Masks{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Parse("1,2,4,8,16,32,64,128,256,512,garbage,99999\r\nmore"),
            (Masks{1, 2, 4, 8, 16, 32, 64, 128, 256, 512}));
  EXPECT_EQ(Parse("-1,-32768,32767,16384, 8 ,0,0,0,0,0\r\n"), (Masks{-1, -32768, 32767, 16384, 8, 0, 0, 0, 0, 0}));
}

TEST(PadButtonMapReader, NamesTheFileAndTheBadItem) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", "buttons.txt: holds 0 items, but a pad button map needs 10"},
      {"1,2,4\r\n", "buttons.txt: holds 3 items, but a pad button map needs 10"},
      {"1,2,4,8,16,32,64,128,256\r\n", "buttons.txt: holds 9 items, but a pad button map needs 10"},
      {"1,2,x4,8,16,32,64,128,256,512", "buttons.txt: item 3 (\"x4\", right) is not a number"},
      {"1,2,4,8,16,32,64,128,256,5 12", "buttons.txt: item 10 (\"5 12\", Start) is not a number"},
      {"1,2,4,8,+16,32,64,128,256,512", "buttons.txt: item 5 (\"+16\", down) is not a number"},
      {"1,2,4,8,16,32,64,128,32768,512", "buttons.txt: item 9 (\"32768\", Select) does not fit in 16 bits"},
      {"-32769,2,4,8,16,32,64,128,256,512", "buttons.txt: item 1 (\"-32769\", up) does not fit in 16 bits"},
  };
  for (const Case& c : cases) {
    const PadButtonMapResult result = ParsePadButtonMap(c.text, "buttons.txt");
    EXPECT_FALSE(result.map.has_value()) << c.text;
    EXPECT_EQ(result.error, c.message);
  }
}

TEST(PadButtonMapReader, AByteOrderMarkBeforeTheFirstItemIsNoPartOfIt) {
  EXPECT_EQ(Parse("\xEF\xBB\xBF" "1,2,4,8,16,32,64,128,256,512\r\n"), (Masks{1, 2, 4, 8, 16, 32, 64, 128, 256, 512}));
}

// A hostile item can neither drive the reader's terminal nor flood it.
TEST(PadButtonMapReader, MessagesShowAShortEscapedExcerptOfTheItem) {
  struct Case {
    std::string item;
    std::string shown;
  };
  const Case cases[] = {
      {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {"caf\xC3\xA9", "caf\\xc3\\xa9"},
      {"back\\slash", "back\\\\slash"},
      {"x" + std::string(10'000'000, '7'), "x" + std::string(23, '7') + "..."},
  };
  for (const Case& c : cases) {
    const PadButtonMapResult result = ParsePadButtonMap(c.item + ",2,4,8,16,32,64,128,256,512", "buttons.txt");
    EXPECT_EQ(result.error, "buttons.txt: item 1 (\"" + c.shown + "\", up) is not a number");
  }
}

class PadButtonMapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pad-map-reader-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(PadButtonMapFile, AMissingFileSaysWhereItWasLookedForAndWhoMakesIt) {
  const std::string path = (folder_ / "components/joystick/buttons.txt").string();
  const PadButtonMapResult result = ReadPadButtonMapFile(path);
  EXPECT_FALSE(result.map.has_value());
  EXPECT_EQ(result.error, "no pad button map found at " + path + "; Stepgrid makes one");
}

TEST_F(PadButtonMapFile, ReadsAFileAndNamesItInErrors) {
  const std::string path = (folder_ / "buttons.txt").string();
  std::ofstream(path, std::ios::binary) << "16,32,64,128,256,512,1024,2048,4096,8192\r\n";
  EXPECT_EQ(ReadPadButtonMapFile(path).map->masks, (Masks{16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192}));

  std::ofstream(path, std::ios::binary | std::ios::trunc) << "1,2\r\n";
  EXPECT_EQ(ReadPadButtonMapFile(path).error, path + ": holds 2 items, but a pad button map needs 10");
}

TEST_F(PadButtonMapFile, ReadsBackWhatStepgridWrites) {
  const std::string path = (folder_ / "components/joystick/buttons.txt").string();
  const std::array<CapturedMask, kPadButtonCount> captured = {1, 2, 4, 8, 16, 32, 64, 128, 256, 16384};
  ASSERT_EQ(WritePadButtonMapFile(path, captured), "");
  EXPECT_EQ(ReadPadButtonMapFile(path).map->masks, (Masks{1, 2, 4, 8, 16, 32, 64, 128, 256, 16384}));

  // A capture left unfinished: the buttons never pressed read as unassigned.
  const std::array<CapturedMask, kPadButtonCount> partial = {1, 2};
  ASSERT_EQ(WritePadButtonMapFile(path, partial), "");
  EXPECT_EQ(ReadPadButtonMapFile(path).map->masks, (Masks{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Whatever lies in the map's place, the reader answers at once, reads at most
// a little, and says what is wrong with which file.
TEST_F(PadButtonMapFile, WhatCannotBeAMapIsRefusedWithTheReason) {
  const std::filesystem::path path = folder_ / "buttons.txt";
  struct Case {
    const char* what;
    void (*lay)(const std::filesystem::path& path);
    std::string reason;
  };
  const Case cases[] = {
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, "it is a folder"},
      {"a named pipe", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "it is not a plain file"},
      {"a 1 GB file", [](const auto& p) {
         std::ofstream(p) << "1,2,4,8,16,32,64,128,256,512\r\n";
         std::filesystem::resize_file(p, 1ull << 30);
       },
       "it is larger than 64 KB, but a pad button map is one short line"},
      {"a link to nothing", [](const auto& p) { std::filesystem::create_symlink(p.parent_path() / "gone", p); },
       "it is a symbolic link to nothing"},
      {"a link loop", [](const auto& p) { std::filesystem::create_symlink(p, p); },
       "Too many levels of symbolic links"},
      {"a file whose read fails", [](const auto& p) { std::filesystem::create_symlink("/proc/self/mem", p); },
       "Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    c.lay(path);
    EXPECT_EQ(ReadPadButtonMapFile(path.string()).error,
              path.string() + ": the pad button map cannot be read: " + c.reason);
  }
}

}  // namespace
