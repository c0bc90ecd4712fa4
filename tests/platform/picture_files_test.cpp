#include "platform/picture_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr const char* kScreenFiles[6] = {"title", "playfield", "gameover", "youwin", "levelcomplete", "howtoplay"};

// A program folder of its own, removed afterwards.
class PictureFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gelmora-pictures-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    fs::create_directories(folder + "/components/pictures");
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string PicturePath(const std::string& name) const { return folder + "/components/pictures/" + name + ".png"; }

  // Each screen filled with its own colour, 0x10 times its number.
  void SaveScreens(int width = 800, int height = 600) const {
    for (int i = 0; i < 6; ++i) {
      const std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0x10u * (i + 1));
      SavePng(pixels.data(), width, height, PicturePath(kScreenFiles[i]));
    }
  }

  std::string folder;
};

TEST_F(PictureFolder, APictureSurvivesSavingAndLoading) {
  std::vector<uint32_t> pixels(37 * 21);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
  SavePng(pixels.data(), 37, 21, PicturePath("odd"));
  const Picture picture = LoadPicture(PicturePath("odd"));
  EXPECT_EQ(picture.width, 37);
  EXPECT_EQ(picture.height, 21);
  EXPECT_EQ(picture.pixels, pixels);
}

TEST_F(PictureFolder, LoadingErrorsNameTheFileAndTheProblem) {
  std::ofstream(PicturePath("broken")) << "not a picture";
  for (const std::string& path : {PicturePath("missing"), PicturePath("broken")}) {
    try {
      LoadPicture(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(path), std::string::npos) << message;
      EXPECT_GT(message.size(), path.size() + 10) << message;
    }
  }
  const uint32_t pixel = 0;
  EXPECT_THROW(SavePng(&pixel, 1, 1, folder + "/no/such/folder/x.png"), std::runtime_error);
}

TEST_F(PictureFolder, TheSixScreensLoadInTheirOrder) {
  SaveScreens();
  const auto set = LoadScreenPictures(folder);
  const Picture* screens[6] = {set->screens.image1, set->screens.image2, set->screens.image3,
                               set->screens.image4, set->screens.image5, set->screens.image6};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(kScreenFiles[i]);
    EXPECT_EQ(screens[i], &set->pictures[i]);
    ASSERT_EQ(screens[i]->pixels.size(), 800u * 600u);
    EXPECT_EQ(screens[i]->pixels[1234], 0x10u * (i + 1));
  }
}

// The message LoadScreenPictures fails with; empty when it loads.
std::string ScreenLoadError(const std::string& folder) {
  try {
    LoadScreenPictures(folder);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST_F(PictureFolder, AMissingOrMisshapenScreenIsAClearError) {
  SaveScreens();
  fs::remove(PicturePath("youwin"));
  EXPECT_NE(ScreenLoadError(folder).find(PicturePath("youwin")), std::string::npos) << ScreenLoadError(folder);

  SaveScreens(640, 480);
  EXPECT_NE(ScreenLoadError(folder).find("640 x 480"), std::string::npos) << ScreenLoadError(folder);
}

}  // namespace
