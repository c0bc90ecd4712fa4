// The map file writer Stepgrid saves with: the line it writes, that a failed
// write never leaves a broken map behind, and that what else lies in the map's
// folder is never written through or removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "common/pad_button_map.h"
#include "tests/support/file_size_limit.h"

namespace {

namespace fs = std::filesystem;
using Items = std::array<CapturedItem, kPadButtonCount>;

// Shorthand for an item holding a joystick-button mask, so each case in the tables below stays
// short.
constexpr CapturedItem B(int64_t mask) { return PadMapItem::Buttons(mask); }
// Pad button k is joystick button k here, so position k holds the mask 1 << (k - 1), and the line
// reads 1,2,4,...,512.
const Items kOneToTen = {B(1), B(2), B(4), B(8), B(16), B(32), B(64), B(128), B(256), B(512)};
// Only the first position is set; the other nine are empty, and an empty tenth item is written as
// 0 while the first nine are written as nothing.
const Items kEight = {B(8)};

// Ten items and the exact line, CR LF included, that the formatter must give for them.
struct FormatCase {
  Items items;
  const char* line;
};

// Masks are written as plain decimals whatever their size or sign, for example 40000, -1 and
// 4294967295. Hats are written as hatN.dir and axes as axisN followed by + or -.
TEST(FormatPadButtonMap, JoinsTheTenItemsWithCommasAndEndsWithCrLf) {
  const FormatCase kCases[] = {
      {kOneToTen, "1,2,4,8,16,32,64,128,256,512\r\n"},
      {{}, ",,,,,,,,,0\r\n"},
      {{B(1), B(2)}, "1,2,,,,,,,,0\r\n"},
      {{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, B(16384)},
       ",,,,,,,,,16384\r\n"},
      {{B(3), B(0), B(32767), B(40000), B(-1), B(4294967295)}, "3,0,32767,40000,-1,4294967295,,,,0\r\n"},
      {{PadMapItem::Hat(0, kHatUp), PadMapItem::Hat(1, kHatLeft), PadMapItem::Axis(0, kAxisNegative), std::nullopt,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, PadMapItem::Axis(7, kAxisPositive)},
       "hat0.up,hat1.left,axis0-,,,,,,,axis7+\r\n"},
  };
  for (const FormatCase& c : kCases) EXPECT_EQ(FormatPadButtonMap(c.items), c.line);
}

// Each test gets its own folder from mkdtemp, which fills in the XXXXXX of the name in place. The
// map lies two folders deeper, in folders that do not exist yet, so the writer has to create them.
class WritePadButtonMapFileTest : public ::testing::Test {
 protected:
  WritePadButtonMapFileTest() {
    std::string name = (fs::temp_directory_path() / "stepgrid-writer-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = name;
    path = (folder / "components/joystick/buttons.txt").string();
  }
  // remove_all also takes away the planted link and its target, which both lie inside the folder.
  ~WritePadButtonMapFileTest() override { fs::remove_all(folder); }

  // Read in binary so that the CR LF ending comes back unchanged.
  static std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string Contents() const { return Contents(path); }
  // Nothing but the map itself is left in its folder.
  void ExpectOnlyTheMap() const {
    // Passes for an empty folder too: it checks that nothing else is there, not that the map is.
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
      EXPECT_EQ(entry.path(), fs::path(path));
  }

  fs::path folder;
  std::string path;
};

fs::perms Permissions(const std::string& path) { return fs::status(path).permissions(); }

TEST_F(WritePadButtonMapFileTest, CreatesTheFolderAndReplacesAnOlderMapWholeKeepingItsPermissions) {
  // An empty string is the writer's way of saying the write worked.
  EXPECT_EQ(WritePadButtonMapFile(path, kOneToTen), "");
  EXPECT_EQ(Contents(), "1,2,4,8,16,32,64,128,256,512\r\n");
  EXPECT_EQ(Permissions(path), fs::perms(0644));
  // Narrow the mode so that the next write has to carry it over rather than leave its own.
  fs::permissions(path, fs::perms(0600));
  EXPECT_EQ(WritePadButtonMapFile(path, kEight), "");
  EXPECT_EQ(Contents(), "8,,,,,,,,,0\r\n");
  EXPECT_EQ(Permissions(path), fs::perms(0600));
  ExpectOnlyTheMap();
}

TEST_F(WritePadButtonMapFileTest, AFailedWriteLeavesTheOlderMapAsItWasAndNoTemporaryFile) {
  ASSERT_EQ(WritePadButtonMapFile(path, kOneToTen), "");
  std::string error;
  {
    // The limit holds only inside this block, so the reads and checks below run without it.
    const FileSizeLimit limit(4);  // the new line is cut off after four bytes
    error = WritePadButtonMapFile(path, kEight);
  }
  // The message is the path followed by the system's reason, in the form "Could not write <path>:
  // <reason>."
  EXPECT_EQ(error, "Could not write " + path + ": File too large.");
  EXPECT_EQ(Contents(), "1,2,4,8,16,32,64,128,256,512\r\n");
  ExpectOnlyTheMap();
}

// Names a temporary file might once have had, laid beside the map by someone
// else: the save goes neither through nor over them.
TEST_F(WritePadButtonMapFileTest, WhatLiesBesideTheMapIsNeitherWrittenThroughNorRemoved) {
  // A thing to lay at the temporary name, and the type it must still have after the save.
  struct Planted {
    const char* what;
    void (*lay)(const fs::path& at, const fs::path& target);
    fs::file_type type;
  };
  const Planted kCases[] = {
      {"a link to a file elsewhere", [](const fs::path& at, const fs::path& target) { fs::create_symlink(target, at); },
       fs::file_type::symlink},
      {"an empty folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); },
       fs::file_type::directory},
  };
  const fs::path target = folder / "elsewhere.txt";
  const fs::path planted = path + ".tmp";
  for (const Planted& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a folder that holds only a freshly written map.
    fs::remove_all(fs::path(path).parent_path());
    ASSERT_EQ(WritePadButtonMapFile(path, kOneToTen), "");
    std::ofstream(target, std::ios::binary | std::ios::trunc) << "not a map\n";
    c.lay(planted, target);

    EXPECT_EQ(WritePadButtonMapFile(path, kEight), "");
    EXPECT_EQ(Contents(), "8,,,,,,,,,0\r\n");
    // symlink_status does not follow links, so this checks that the map itself is a regular file
    // and not a link.
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    EXPECT_EQ(fs::symlink_status(planted).type(), c.type);
    EXPECT_EQ(Contents(target), "not a map\n");
    std::set<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) entries.insert(entry.path());
    // Exactly the map and the planted entry: no temporary file of the writer's own is left over.
    EXPECT_EQ(entries, (std::set<fs::path>{path, planted}));
  }
}

// Here the only entry in the parent folder is the folder standing at the map's path, so
// ExpectOnlyTheMap still holds.
TEST_F(WritePadButtonMapFileTest, AFolderInThePlaceOfTheMapIsReportedAndNoTemporaryFileStays) {
  fs::create_directories(path);
  const std::string error = WritePadButtonMapFile(path, {B(1)});
  EXPECT_EQ(error, "Could not write " + path + ": Is a directory.");
  ExpectOnlyTheMap();
}

}  // namespace
