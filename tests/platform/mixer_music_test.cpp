#include "platform/mixer_music.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "tests/platform/disk_audio.h"
#include "tests/platform/fifo_in_place.h"

namespace {

using namespace disk_audio;
using std::chrono::milliseconds;

class MixerMusicTest : public testing::Test {
 protected:
  MixerMusicTest() { UseDiskDriver(folder.output()); }

  // Plays the music file at `path` `times` times and listens for `listen`
  // before closing the audio.
  void PlayAndListen(const std::string& path, int times, milliseconds listen) {
    MixerAudio audio(errors);
    ASSERT_TRUE(audio.open()) << errors.str();
    MixerMusic music(audio, path, errors);
    music.Play(times);
    std::this_thread::sleep_for(listen);
  }

  ProgramFolder folder;
  std::ostringstream errors;
};

TEST_F(MixerMusicTest, PlaysTheFileAsManyTimesAsAskedThenStops) {
  WriteLevelWave(folder.soundFolder() + "/music.wav", 6000, 0.1);
  PlayAndListen(folder.soundFolder() + "/music.wav", 3, milliseconds(700));
  const std::vector<LevelRun> sounds = Sounds(ReadRuns(folder.output()));
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NEAR(Seconds(sounds[0].frames), 0.3, 0.03) << "three plays of 0.1 s, back to back";
  EXPECT_EQ(errors.str(), "");
}

// The source tree; the tests run in its tests/ folder when nothing says otherwise.
std::string SourceFolder() {
  const char* source = std::getenv("GELMORA_SOURCE");
  return source != nullptr ? source : "..";
}

TEST_F(MixerMusicTest, TheGamesOwnMusicFileDecodesAndPlays) {
  PlayAndListen(SourceFolder() + "/components/sound/" + kMusicFile, 999, milliseconds(500));
  const std::vector<LevelRun> runs = ReadRuns(folder.output());
  EXPECT_FALSE(Sounds(runs).empty()) << errors.str();
  EXPECT_EQ(errors.str(), "");
}

TEST_F(MixerMusicTest, AMissingFileMeansNoMusicAndTheGameGoesOn) {
  const std::string path = folder.soundFolder() + "/" + kMusicFile;
  PlayAndListen(path, 999, milliseconds(100));
  EXPECT_TRUE(Sounds(ReadRuns(folder.output())).empty());
  EXPECT_NE(errors.str().find("Gelmora: no music: " + path + ": "), std::string::npos) << errors.str();
}

// A named pipe where the music should be: no music, said at once, never waited on.
TEST_F(MixerMusicTest, APipeInTheMusicsPlaceMeansNoMusicWithoutWaiting) {
  const std::string path = folder.soundFolder() + "/" + kMusicFile;
  const fifo_in_place::FifoInPlace pipe(path);
  const double seconds = fifo_in_place::SecondsTaken([&] { PlayAndListen(path, 1, milliseconds(0)); });
  EXPECT_LT(seconds, 1.0);
  EXPECT_EQ(errors.str(), "Gelmora: no music: " + path + ": it is not a plain file\n");
}

}  // namespace
