// gelmora-sim --frames: the canvas as the game draws it, as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "headless/headless_game.h"
#include "platform/picture_files.h"
#include "platform/raster_canvas.h"
#include "tests/sim/sim_process.h"
#include "tests/support/file_size_limit.h"

namespace {

TEST(SimFrames, WritesEveryKthCanvasAsTheGameDrawsIt) {
  const ScratchFolder folder;
  const std::string frames = folder.Path("frames");
  const SimRun run =
      RunSim({"--seed", "5", "--script", "-", "--frames", frames, "--every", "4"}, "2\n1 start\n9 kp3\n");
  ASSERT_EQ(run.status, 0) << run.err;

  // The same run in this process, drawn on the same kind of canvas.
  const std::unique_ptr<ScreenPictureSet> pictures =
      LoadScreenPictures(std::string(std::getenv("GELMORA_BIN")) + "/components");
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
  std::vector<std::string> plain = {"--seed",       "9",        "--script",           "-",       "--fields", "all",
                                    "--state-hash", "--frames", folder.Path("plain"), "--every", "37"};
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

// A frame is written whole under a name of its own and renamed over its
// place: a link planted there is replaced, its target untouched.
TEST(SimFrames, AFramePlantedAsALinkIsReplacedNotWrittenThrough) {
  const ScratchFolder folder;
  const std::string frames = folder.Path("frames");
  std::filesystem::create_directory(frames);
  const std::string target = folder.Write("someone-elses", "keep");
  std::filesystem::create_symlink(target, frames + "/frame-000001.png");
  const SimRun run = RunSim({"--ticks", "1", "--frames", frames});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
  const auto frame = std::filesystem::symlink_status(frames + "/frame-000001.png");
  EXPECT_EQ(frame.type(), std::filesystem::file_type::regular);
  EXPECT_EQ(LoadPicture(frames + "/frame-000001.png").width, 800);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(frames), {}), 1);
}

// A frame that cannot be written whole ends the run, saying which and why, and
// leaves neither a cut frame nor its unfinished file.
TEST(SimFrames, AFrameThatCannotBeWrittenEndsTheRunLeavingNothing) {
  const ScratchFolder folder;
  const std::string frames = folder.Path("frames");
  SimRun run{};
  {
    const FileSizeLimit full(4096);  // far less than a frame: the disk "fills" within it
    run = RunSim({"--ticks", "3", "--frames", frames});
  }
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "gelmora-sim: tick 1: cannot write " + frames + "/frame-000001.png: File too large\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(frames), {}), 0);
}

}  // namespace
