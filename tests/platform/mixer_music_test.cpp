#include "platform/mixer_music.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "tests/platform/disk_audio.h"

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
  PlayAndListen(folder.soundFolder() + "/" + kMusicFile, 999, milliseconds(100));
  EXPECT_TRUE(Sounds(ReadRuns(folder.output())).empty());
  EXPECT_NE(errors.str().find("no music"), std::string::npos) << errors.str();
}

}  // namespace
