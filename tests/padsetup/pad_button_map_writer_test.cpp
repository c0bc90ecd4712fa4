// The map file writer Stepgrid saves with: the line it writes, and that a
// failed write never leaves a broken map behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/pad_button_map.h"

namespace {

namespace fs = std::filesystem;
using Masks = std::array<CapturedMask, kPadButtonCount>;

struct FormatCase {
  Masks masks;
  const char* line;
};

TEST(FormatPadButtonMap, JoinsTheTenItemsWithCommasAndEndsWithCrLf) {
  const FormatCase kCases[] = {
      {{1, 2, 4, 8, 16, 32, 64, 128, 256, 512}, "1,2,4,8,16,32,64,128,256,512\r\n"},
      {{}, ",,,,,,,,,0\r\n"},
      {{1, 2}, "1,2,,,,,,,,0\r\n"},
      {{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, 16384},
       ",,,,,,,,,16384\r\n"},
      {{3, 0, 32767, 40000, -1}, "3,0,32767,40000,-1,,,,,0\r\n"},
  };
  for (const FormatCase& c : kCases) EXPECT_EQ(FormatPadButtonMap(c.masks), c.line);
}

class WritePadButtonMapFileTest : public ::testing::Test {
 protected:
  WritePadButtonMapFileTest() {
    std::string name = (fs::temp_directory_path() / "stepgrid-writer-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = name;
    path = (folder / "components/joystick/buttons.txt").string();
  }
  ~WritePadButtonMapFileTest() override { fs::remove_all(folder); }

  std::string Contents() const {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Nothing but the map itself is left in its folder.
  void ExpectOnlyTheMap() const {
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
      EXPECT_EQ(entry.path(), fs::path(path));
  }

  fs::path folder;
  std::string path;
};

TEST_F(WritePadButtonMapFileTest, CreatesTheFolderAndReplacesAnOlderMapWhole) {
  EXPECT_EQ(WritePadButtonMapFile(path, {1, 2, 4, 8, 16, 32, 64, 128, 256, 512}), "");
  EXPECT_EQ(Contents(), "1,2,4,8,16,32,64,128,256,512\r\n");
  EXPECT_EQ(WritePadButtonMapFile(path, {8}), "");
  EXPECT_EQ(Contents(), "8,,,,,,,,,0\r\n");
  ExpectOnlyTheMap();
}

TEST_F(WritePadButtonMapFileTest, AFailedWriteLeavesTheOlderMapAsItWas) {
  ASSERT_EQ(WritePadButtonMapFile(path, {1, 2, 4, 8, 16, 32, 64, 128, 256, 512}), "");
  // The new map's temporary file cannot be made: a folder is in its way.
  fs::create_directory(path + ".tmp");
  const std::string error = WritePadButtonMapFile(path, {8});
  EXPECT_EQ(error.rfind("Could not write " + path + ": ", 0), 0u) << error;
  EXPECT_EQ(Contents(), "1,2,4,8,16,32,64,128,256,512\r\n");
}

TEST_F(WritePadButtonMapFileTest, AFolderInThePlaceOfTheMapIsReportedAndNoTemporaryFileStays) {
  fs::create_directories(path);
  const std::string error = WritePadButtonMapFile(path, {1});
  EXPECT_EQ(error, "Could not write " + path + ": Is a directory.");
  ExpectOnlyTheMap();
}

}  // namespace
