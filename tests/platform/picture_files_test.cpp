/*
 * Tests for loading and saving the game's PNG pictures: a single picture round trip, the screen
 * pictures and key glyph sheet loaded from a program's components folder, and errors for missing,
 * damaged, oversized or piped files. The fixture makes a scratch folder holding
 * components/pictures. SaveScreens fills it with solid colours, so each loaded screen can be
 * identified by one pixel. Error tests write bad bytes over a good file, call a loader, and look
 * in the exception message for the file's path followed by a fixed problem text.
 */
#include "platform/picture_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "game/render/key_caps.h"
#include "tests/platform/fifo_in_place.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own, removed afterwards.
class PictureFolder : public ::testing::Test {
 protected:
  // This is done in SetUp rather than the constructor so that ASSERT_NE can stop the test when
  // mkdtemp fails.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gelmora-pictures-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    fs::create_directories(folder + "/components/pictures");
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string PicturePath(const std::string& name) const { return folder + "/components/pictures/" + name; }

  // Each screen filled with its own colour, 0x10 times its number, and the key glyph sheet with 0xABCDEF.
  void SaveScreens(int width = 800, int height = 600) const {
    // Starts at 1 because slot 0 is Screen::None, which has no picture; the load test expects that
    // slot to stay null.
    for (int screen = 1; screen < kScreenCount; ++screen) {
      // Screen 3, for example, is filled entirely with 0x30.
      const std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0x10u * screen);
      SavePng(pixels.data(), width, height, PicturePath(kScreenPictureFiles[screen]));
    }
    SaveKeyGlyphs(kKeyGlyphSheetWidth, kKeyGlyphSheetHeight);
  }
  void SaveKeyGlyphs(int width, int height) const {
    const std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0xABCDEF);
    SavePng(pixels.data(), width, height, PicturePath(kKeyGlyphsFile));
  }

  std::string folder;
};

TEST_F(PictureFolder, APictureSurvivesSavingAndLoading) {
  std::vector<uint32_t> pixels(37 * 21);
  // Neighbouring pixels differ, so any reordering or loss breaks the comparison. The mask keeps
  // each value within 0xFFFFFF.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
  SavePng(pixels.data(), 37, 21, PicturePath("odd.png"));
  const Picture picture = LoadPicture(PicturePath("odd.png"));
  EXPECT_EQ(picture.width, 37);
  EXPECT_EQ(picture.height, 21);
  EXPECT_EQ(picture.pixels, pixels);
}

TEST_F(PictureFolder, LoadingErrorsNameTheFileAndTheProblem) {
  std::ofstream(PicturePath("broken.png")) << "not a picture";
  for (const std::string& path : {PicturePath("missing.png"), PicturePath("broken.png")}) {
    try {
      LoadPicture(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(path), std::string::npos) << message;
      // The message must carry at least ten characters of explanation beyond the path itself.
      EXPECT_GT(message.size(), path.size() + 10) << message;
    }
  }
  const uint32_t pixel = 0;
  // The parent folders do not exist, and saving there must throw rather than fail silently.
  EXPECT_THROW(SavePng(&pixel, 1, 1, folder + "/no/such/folder/x.png"), std::runtime_error);
}

TEST_F(PictureFolder, TheSixScreensLoadInTheirOrderWithTheKeyGlyphs) {
  SaveScreens();
  const auto set = LoadScreenPictures(folder + "/components");
  EXPECT_EQ(set->screens.byScreen[static_cast<int>(Screen::None)], nullptr);
  for (int screen = 1; screen < kScreenCount; ++screen) {
    SCOPED_TRACE(kScreenPictureFiles[screen]);
    const Picture* picture = set->screens.byScreen[screen];
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, kScreenPictureFiles[screen]);
    ASSERT_EQ(picture->pixels.size(), 800u * 600u);
    // Index 1234 lies inside any 800 x 600 picture, and its colour shows which file landed in
    // which slot.
    EXPECT_EQ(picture->pixels[1234], 0x10u * screen);
  }
  const Picture* glyphs = set->screens.keyGlyphs;
  ASSERT_NE(glyphs, nullptr);
  EXPECT_EQ(glyphs->name, kKeyGlyphsFile);
  ASSERT_EQ(glyphs->pixels.size(), static_cast<size_t>(kKeyGlyphSheetWidth) * kKeyGlyphSheetHeight);
  EXPECT_EQ(glyphs->pixels[1234], 0xABCDEFu);
}

// The message LoadScreenPictures fails with; empty when it loads.
std::string ScreenLoadError(const std::string& folder) {
  try {
    LoadScreenPictures(folder + "/components");
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST_F(PictureFolder, AMissingOrMisshapenScreenIsAClearError) {
  SaveScreens();
  fs::remove(PicturePath("youwin.png"));
  EXPECT_NE(ScreenLoadError(folder).find(PicturePath("youwin.png")), std::string::npos) << ScreenLoadError(folder);

  // Every screen is rewritten at the wrong size, and the message must state the size it found.
  SaveScreens(640, 480);
  EXPECT_NE(ScreenLoadError(folder).find("640 x 480"), std::string::npos) << ScreenLoadError(folder);

  // The screens are restored to the right size first, so that only the missing glyph sheet can
  // cause the error.
  SaveScreens();
  fs::remove(PicturePath(kKeyGlyphsFile));
  EXPECT_NE(ScreenLoadError(folder).find(PicturePath(kKeyGlyphsFile)), std::string::npos) << ScreenLoadError(folder);
  SaveKeyGlyphs(800, 600);
  EXPECT_NE(ScreenLoadError(folder).find("800 x 600 pixels, not 2134 x 44"), std::string::npos)
      << ScreenLoadError(folder);
}

// A PNG signature and header chunk for a picture of width x height, and no
// picture data after them: decoding it could only fail.
std::string PngHeaderOnly(uint32_t width, uint32_t height) {
  // The explicit length 16 is needed because the text has embedded NULs, where a plain C-string
  // constructor would stop. The 16 bytes are the 8-byte signature, a 4-byte chunk length and
  // "IHDR".
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t value : {width, height}) {
    // Each size is written as four big-endian bytes: 10000 becomes 00 00 27 10.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
  }
  // The length is given for the same embedded-NUL reason. No picture data follows these bytes.
  return bytes + std::string("\x08\x02\0\0\0\0\0\0\0", 9);
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each problem is named with the file in one line of plain text; sizes come
// from the header, so an oversized picture is refused without being decoded.
TEST_F(PictureFolder, DamagedOrOversizedPicturesAreRefusedWithTheirProblem) {
  SaveScreens();
  const std::string title = PicturePath("title.png");
  // The good bytes are kept so the truncation cases can cut them to any length.
  const std::string goodPng = FileBytes(title);
  // LoadScreenPictures takes the components folder rather than a path, so this wrapper ignores its
  // argument and relies on title.png being among the screens it loads.
  const auto screens = [this](const std::string&) { LoadScreenPictures(folder + "/components"); };
  const auto picture = [](const std::string& path) { LoadPicture(path); };
  const auto icon = [](const std::string& path) { LoadIcon(path); };
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void(const std::string&)> load;
    const char* problem;
  };
  const Case cases[] = {
      {"not a PNG", "GIF89a\x01\x1b[31m red", screens, R"(not a PNG file: it starts with "GIF89a\x01\x1b")"},
      {"empty", "", picture, "not a PNG file: it is empty"},
      {"header cut short", goodPng.substr(0, 14), picture, "truncated: 14 bytes, too few for a PNG header"},
      {"data cut short", goodPng.substr(0, goodPng.size() / 2), screens, "damaged PNG data (cairo: "},
      {"huge screen", PngHeaderOnly(10000, 10000), screens, "10000 x 10000 pixels, not 800 x 600"},
      {"huge icon", PngHeaderOnly(2100, 2100), icon, "2100 x 2100 pixels, larger than the 256 x 256"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites title.png in turn. The earlier SaveScreens means every other screen
    // file is present.
    std::ofstream(title, std::ios::binary) << c.bytes;
    try {
      c.load(title);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(title + ": " + c.problem), std::string::npos) << message;
      // Every character must be printable ASCII, from space to tilde.
      EXPECT_TRUE(std::all_of(message.begin(), message.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; }))
          << message;
    }
  }
}

// A named pipe in a picture's place is refused by its type at once, never waited on.
TEST_F(PictureFolder, APipeInAPicturesPlaceIsRefusedWithoutWaiting) {
  SaveScreens();
  // Written so that LoadIcon and ReadPngSize have a good file to restore once their pipe is gone.
  SavePng(std::vector<uint32_t>(32 * 32).data(), 32, 32, PicturePath("icon.png"));
  const struct {
    const char* file;
    std::function<void(const std::string&)> load;
  } cases[] = {
      {"title.png", [this](const std::string&) { LoadScreenPictures(folder + "/components"); }},
      {"playfield.png", [this](const std::string&) { LoadScreenPictures(folder + "/components"); }},
      {"icon.png", [](const std::string& path) { LoadIcon(path); }},
      {"icon.png", [](const std::string& path) { ReadPngSize(path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = PicturePath(c.file);
    // The good bytes are kept and written back after the pipe is removed. Then the playfield case,
    // whose loader reads title.png as well, finds the earlier screen intact.
    const std::string good = FileBytes(path);
    {
      // The pipe lives in its own block: its destructor stops the writer thread and deletes the
      // pipe before the good file is rewritten.
      const fifo_in_place::FifoInPlace pipe(path);
      std::string message;
      const double seconds = fifo_in_place::SecondsTaken([&] {
        try {
          c.load(path);
        } catch (const std::runtime_error& error) {
          message = error.what();
        }
      });
      // One second is far below the four seconds after which a writer frees a blocked reader, so a
      // loader that waited on the pipe fails here.
      EXPECT_LT(seconds, 1.0);
      EXPECT_NE(message.find(path + ": it is not a plain file"), std::string::npos) << message;
    }
    std::ofstream(path, std::ios::binary) << good;
  }
}

}  // namespace
