// gelmora-sim --frames: the canvas as the game draws it, as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/picture_files.h"
#include "platform/raster_canvas.h"
#include "tests/sim/sim_process.h"
#include "headless/headless_game.h"

namespace {

TEST(SimFrames, WritesEveryKthCanvasAsTheGameDrawsIt) {
  const ScratchFolder folder;
  const std::string frames = folder.Path("frames");
  const SimRun run = RunSim({"--seed", "5", "--script", "-", "--frames", frames, "--every", "4"}, "2\n1 start\n9 kp3\n");
  ASSERT_EQ(run.status, 0) << run.err;

  // The same run in this process, drawn on the same kind of canvas.
  const std::unique_ptr<ScreenPictureSet> pictures = LoadScreenPictures(std::string(std::getenv("GELMORA_BIN")) + "/components");
  RasterCanvas canvas;
  HeadlessOptions options;
  options.firstSeed = 5;
  options.canvas = &canvas;
  options.pictures = &pictures->screens;
  HeadlessGame game(options);
  game.Start();
  for (int tick = 1; tick <= 12; ++tick) {
    game.controls = {};
    if (tick == 3) game.controls.Hold(Control::Start);
    if (tick > 3) game.controls.Hold(Control::DownRight);
    game.Tick();
    const std::string path = frames + "/frame-0000" + (tick < 10 ? "0" : "") + std::to_string(tick) + ".png";
    if (tick % 4 != 0) {
      EXPECT_FALSE(std::filesystem::exists(path)) << path;
      continue;
    }
    const Picture frame = LoadPicture(path);
    ASSERT_EQ(frame.width, 800) << path;
    ASSERT_EQ(frame.height, 600) << path;
    const std::vector<uint32_t> drawn(canvas.pixels(), canvas.pixels() + 800 * 600);
    EXPECT_TRUE(frame.pixels == drawn) << path << " differs from the canvas";
  }
  EXPECT_EQ(game.CurrentScreen(), Screen::Play);
}

// --marks is the frames' alone: the printed run is the same byte for byte,
// the title's frame the same, the play field's frames carry the marks.
TEST(SimFrames, MarksChangeTheFramesAndNothingOfTheRun) {
  const ScratchFolder folder;
  const std::string script = "1 start\n30 kp6\n6 kp9 kp3\n";
  std::vector<std::string> plain = {"--seed", "9", "--script", "-", "--fields", "all", "--state-hash",
                                    "--frames", folder.Path("plain"), "--every", "37"};
  std::vector<std::string> marked = plain;
  marked[8] = folder.Path("marked");
  marked.push_back("--marks");
  const SimRun withoutMarks = RunSim(plain, script);
  const SimRun withMarks = RunSim(marked, script);
  ASSERT_EQ(withoutMarks.status, 0) << withoutMarks.err;
  ASSERT_EQ(withMarks.status, 0) << withMarks.err;
  EXPECT_EQ(withMarks.out, withoutMarks.out);
  const Picture a = LoadPicture(folder.Path("plain") + "/frame-000037.png");
  const Picture b = LoadPicture(folder.Path("marked") + "/frame-000037.png");
  EXPECT_NE(a.pixels, b.pixels);
}

}  // namespace
