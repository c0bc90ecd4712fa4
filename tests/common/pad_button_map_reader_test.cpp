/*
 * Tests the pad button map reader. ParsePadButtonMap works on text and uses the file name only in
 * its messages; ReadPadButtonMapFile and WritePadButtonMapFile work on real files in a fresh
 * temporary folder for each test. Items are compared in the form FormatPadMapItem writes them, so
 * each expectation reads as item text. The cases cover line ends, empty and surplus items, mask
 * widths, hats and axes, a byte-order mark, escaped and shortened excerpts in messages, and paths
 * that hold no readable map.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/pad_button_map.h"

namespace {

// The items of a map as the file writes them: "4", "hat0.up", "axis1-".
using Items = std::array<std::string, kPadButtonCount>;

// Turns a map back into one string per item, in button order, so that maps compare as readable
// text.
Items Written(const PadButtonMap& map) {
  Items items;
  for (int i = 0; i < kPadButtonCount; ++i) items[i] = FormatPadMapItem(map.items[i]);
  return items;
}

// The shared tail of every bad-item message. The tests build each full message as file, item
// number, excerpt and button name, followed by this.
constexpr const char* kNotAPadInput = "is not a pad input (a buttons mask up to 4294967295, hatH.up/right/down/left, or axisA-/axisA+)";

// A failed parse adds a test failure carrying the reader's message, then yields a default map's
// items. The caller's comparison then fails too, instead of crashing on an empty optional.
Items Parse(std::string_view text) {
  const PadButtonMapResult result = ParsePadButtonMap(text, "buttons.txt");
  EXPECT_TRUE(result.map.has_value()) << result.error;
  return Written(result.map.value_or(PadButtonMap{}));
}

TEST(PadButtonMapReader, ReadsTheLineStepgridWrites) {
  EXPECT_EQ(Parse("1,2,4,8,16,32,64,128,256,512\r\n"), (Items{"1", "2", "4", "8", "16", "32", "64", "128", "256", "512"}));
}

TEST(PadButtonMapReader, ItemsMayBeSplitByEveryKindOfLineEnd) {
  const Items expected{"1", "2", "4", "8", "16", "32", "64", "128", "256", "512"};
  EXPECT_EQ(Parse("1\r\n2\r\n4\r\n8\r\n16\r\n32\r\n64\r\n128\r\n256\r\n512\r\n"), expected);
  EXPECT_EQ(Parse("1\n2\n4\n8\n16\n32\n64\n128\n256\n512"), expected);
  // CR, LF, CRLF and commas may all be mixed in one text, and each of them ends an item.
  EXPECT_EQ(Parse("1\r2\r4\r8\r16,32\n64\r\n128,256,512"), expected);
}

TEST(PadButtonMapReader, EmptyItemsReadZeroAndOnlyTheFirstTenCount) {
  // Empty items between commas read as 0; the final 0 is the tenth item.
  EXPECT_EQ(Parse("1,2,,,,,,,,0\r\n"), (Items{"1", "2", "0", "0", "0", "0", "0", "0", "0", "0"}));
  // Anything after the tenth item is ignored, including items that would be refused and any
  // further lines.
  EXPECT_EQ(Parse("1,2,4,8,16,32,64,128,256,512,garbage,99999\r\nmore"),
            (Items{"1", "2", "4", "8", "16", "32", "64", "128", "256", "512"}));
}

// Masks of old maps read as they always did, 32-bit masks beside them, and
// hats and axes by name.
TEST(PadButtonMapReader, ReadsMasksOfEveryWidthHatsAndAxes) {
  // Negative and 16-bit values keep their written form, and spaces around an item are dropped, so
  // " 8 " reads as 8.
  EXPECT_EQ(Parse("-1,-32768,32767,16384, 8 ,0,0,0,0,0\r\n"),
            (Items{"-1", "-32768", "32767", "16384", "8", "0", "0", "0", "0", "0"}));
  // Both ends of the signed and the unsigned 32-bit range are accepted, and each item reads back
  // in the form it was written.
  EXPECT_EQ(Parse("32768,65536,2147483648,4294967295,-2147483648,1,2,4,8,16"),
            (Items{"32768", "65536", "2147483648", "4294967295", "-2147483648", "1", "2", "4", "8", "16"}));
  EXPECT_EQ(Parse("hat0.up,1,hat0.right,2,hat0.down,4,hat0.left,8,16,32\r\n"),
            (Items{"hat0.up", "1", "hat0.right", "2", "hat0.down", "4", "hat0.left", "8", "16", "32"}));
  // Hat and axis numbers up to 99 are accepted; the next test refuses 100.
  EXPECT_EQ(Parse("axis1-,hat1.up,axis0+, axis7- ,hat99.left,axis99+,0,,,512"),
            (Items{"axis1-", "hat1.up", "axis0+", "axis7-", "hat99.left", "axis99+", "0", "0", "0", "512"}));
  // Checks the parsed values themselves, not only their text.
  const PadButtonMap map = *ParsePadButtonMap("hat1.down,axis2+,3,,,,,,,0", "buttons.txt").map;
  EXPECT_EQ(map.items[0], PadMapItem::Hat(1, kHatDown));
  EXPECT_EQ(map.items[1], PadMapItem::Axis(2, kAxisPositive));
  EXPECT_EQ(map.items[2], PadMapItem::Buttons(3));
}

TEST(PadButtonMapReader, NamesTheFileAndTheBadItem) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Too few items are reported with the count found; the empty text holds 0 items.
  const Case cases[] = {
      {"", "buttons.txt: holds 0 items, but a pad button map needs 10"},
      {"1,2,4\r\n", "buttons.txt: holds 3 items, but a pad button map needs 10"},
      {"1,2,4,8,16,32,64,128,256\r\n", "buttons.txt: holds 9 items, but a pad button map needs 10"},
  };
  for (const Case& c : cases) {
    const PadButtonMapResult result = ParsePadButtonMap(c.text, "buttons.txt");
    EXPECT_FALSE(result.map.has_value()) << c.text;
    EXPECT_EQ(result.error, c.message);
  }
  // Items that name no pad input, in the tenth place.
  for (const std::string item : {"x4", "5 12", "+16", "0x10", "4294967296", "-2147483649", "hat0", "hat0.", "hat.up",
                                 "hat0.north", "hat-1.up", "hat100.up", "HAT0.UP", "axis1", "axis-", "axis+1",
                                 "axis100-", "axis1-+"}) {
    // Each item is placed tenth, so the message names item 10 and its button, Start. The refused
    // forms include a sign, hex, a value one beyond either 32-bit end, incomplete or misspelt hat
    // and axis names, numbers of 100 and up, and upper case.
    EXPECT_EQ(ParsePadButtonMap("1,2,4,8,16,32,64,128,256," + item, "buttons.txt").error,
              "buttons.txt: item 10 (\"" + item + "\", Start) " + kNotAPadInput);
  }
}

TEST(PadButtonMapReader, AByteOrderMarkBeforeTheFirstItemIsNoPartOfIt) {
  // The mark's bytes are dropped from the first item, which still reads as 1.
  EXPECT_EQ(Parse("\xEF\xBB\xBF" "1,2,4,8,16,32,64,128,256,512\r\n"), (Items{"1", "2", "4", "8", "16", "32", "64", "128", "256", "512"}));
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
    // The item is placed first, so the message names item 1 and its button, up. Bytes outside
    // printable ASCII are shown as lowercase \xNN and a backslash is doubled. A long item is cut
    // to its first 24 characters ("x" and 23 sevens) followed by "...".
    const PadButtonMapResult result = ParsePadButtonMap(c.item + ",2,4,8,16,32,64,128,256,512", "buttons.txt");
    EXPECT_EQ(result.error, "buttons.txt: item 1 (\"" + c.shown + "\", up) " + kNotAPadInput);
  }
}

class PadButtonMapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the pattern then holds the created folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "pad-map-reader-XXXXXX").string();
    // A null return means no folder was made, and the test stops before folder_ is used.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  // Removes every file, pipe and link a test left behind, along with the folder.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(PadButtonMapFile, AMissingFileSaysWhereItWasLookedForAndWhoMakesIt) {
  // The intermediate folders do not exist either; the message still names the full path that was
  // tried.
  const std::string path = (folder_ / "components/joystick/buttons.txt").string();
  const PadButtonMapResult result = ReadPadButtonMapFile(path);
  EXPECT_FALSE(result.map.has_value());
  EXPECT_EQ(result.error, "no pad button map found at " + path + "; Stepgrid makes one");
}

TEST_F(PadButtonMapFile, ReadsAFileAndNamesItInErrors) {
  const std::string path = (folder_ / "buttons.txt").string();
  // Binary mode writes exactly the bytes shown, \r\n included.
  std::ofstream(path, std::ios::binary) << "16,32,64,128,256,512,1024,2048,4096,8192\r\n";
  EXPECT_EQ(Written(*ReadPadButtonMapFile(path).map), (Items{"16", "32", "64", "128", "256", "512", "1024", "2048", "4096", "8192"}));

  // trunc replaces the old content, so the second read sees only two items.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "1,2\r\n";
  EXPECT_EQ(ReadPadButtonMapFile(path).error, path + ": holds 2 items, but a pad button map needs 10");
}

TEST_F(PadButtonMapFile, ReadsBackWhatStepgridWrites) {
  const std::string path = (folder_ / "components/joystick/buttons.txt").string();
  // The folder is fresh from mkdtemp, so a successful write shows that the writer creates the
  // components/joystick folders itself.
  const std::array<CapturedItem, kPadButtonCount> captured = {
      PadMapItem::Buttons(1),   PadMapItem::Buttons(2),  PadMapItem::Buttons(4),   PadMapItem::Buttons(8),
      PadMapItem::Buttons(16),  PadMapItem::Buttons(32), PadMapItem::Buttons(64),  PadMapItem::Buttons(128),
      PadMapItem::Buttons(256), PadMapItem::Buttons(16384)};
  ASSERT_EQ(WritePadButtonMapFile(path, captured), "");
  EXPECT_EQ(Written(*ReadPadButtonMapFile(path).map), (Items{"1", "2", "4", "8", "16", "32", "64", "128", "256", "16384"}));

  // A capture left unfinished: the buttons never pressed read as unassigned.
  const std::array<CapturedItem, kPadButtonCount> partial = {PadMapItem::Buttons(1), PadMapItem::Hat(0, kHatLeft)};
  ASSERT_EQ(WritePadButtonMapFile(path, partial), "");
  EXPECT_EQ(Written(*ReadPadButtonMapFile(path).map), (Items{"1", "hat0.left", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

// Whatever lies in the map's place, the reader answers at once, reads at most
// a little, and says what is wrong with which file.
TEST_F(PadButtonMapFile, WhatCannotBeAMapIsRefusedWithTheReason) {
  const std::filesystem::path path = folder_ / "buttons.txt";
  struct Case {
    const char* what;
    // Each case lays something at the path; the captureless lambdas convert to this function
    // pointer.
    void (*lay)(const std::filesystem::path& path);
    std::string reason;
  };
  const Case cases[] = {
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, "it is a folder"},
      {"a named pipe", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "it is not a plain file"},
      {"a 1 GB file", [](const auto& p) {
         std::ofstream(p) << "1,2,4,8,16,32,64,128,256,512\r\n";
         // The file starts with a valid map, so the refusal can come only from its size.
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
    // Clears whatever the previous case left, since each case lays its own thing at the same path.
    std::filesystem::remove_all(path);
    c.lay(path);
    // Every refusal shares one form: the path, the fixed phrase, then the case's reason.
    EXPECT_EQ(ReadPadButtonMapFile(path.string()).error,
              path.string() + ": the pad button map cannot be read: " + c.reason);
  }
}

}  // namespace
