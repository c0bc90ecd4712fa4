#include "platform/mixer_sound_effects.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/platform/disk_audio.h"

namespace {

using namespace disk_audio;
using std::chrono::milliseconds;

int CountLines(const std::string& text, const std::string& containing) {
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(containing) != std::string::npos;
  return count;
}

class MixerSoundEffectsTest : public testing::Test {
 protected:
  MixerSoundEffectsTest() { UseDiskDriver(folder.output()); }
  ProgramFolder folder;
  std::ostringstream errors;
};

TEST_F(MixerSoundEffectsTest, ANewEffectCutsOffTheOneStillPlaying) {
  WriteLevelWave(folder.soundFolder() + "/long.wav", 8000, 3.0);
  WriteLevelWave(folder.soundFolder() + "/short.wav", -8000, 0.2);
  {
    MixerAudio audio(errors);
    ASSERT_TRUE(audio.open()) << errors.str();
    MixerSoundEffects effects(audio, folder.path(), errors);
    effects.Play("long.wav");
    std::this_thread::sleep_for(milliseconds(300));
    effects.Play("short.wav");
    std::this_thread::sleep_for(milliseconds(600));
  }
  const std::vector<LevelRun> sounds = Sounds(ReadRuns(folder.output()));
  ASSERT_EQ(sounds.size(), 2u) << "the long effect must not come back after the short one";
  EXPECT_EQ(sounds[0].level, 1);
  EXPECT_GT(Seconds(sounds[0].frames), 0.1);
  EXPECT_LT(Seconds(sounds[0].frames), 2.0) << "the long effect was not cut off";
  EXPECT_EQ(sounds[1].level, -1);
  EXPECT_NEAR(Seconds(sounds[1].frames), 0.2, 0.01) << "the later effect plays whole";
  EXPECT_EQ(errors.str(), "");
}

TEST_F(MixerSoundEffectsTest, AMissingOrUnplayableFilePlaysNothingAndIsReportedOnce) {
  std::ofstream(folder.soundFolder() + "/broken.wav") << "not a wave file";
  {
    MixerAudio audio(errors);
    ASSERT_TRUE(audio.open()) << errors.str();
    MixerSoundEffects effects(audio, folder.path(), errors);
    for (int i = 0; i < 3; ++i) {
      effects.Play("pop1.wav");
      effects.Play("broken.wav");
    }
    std::this_thread::sleep_for(milliseconds(100));
  }
  EXPECT_EQ(CountLines(errors.str(), "pop1.wav"), 1) << errors.str();
  EXPECT_EQ(CountLines(errors.str(), "broken.wav"), 1) << errors.str();
  EXPECT_EQ(CountLines(errors.str(), ""), 2) << errors.str();
  EXPECT_TRUE(Sounds(ReadRuns(folder.output())).empty());
}

TEST_F(MixerSoundEffectsTest, WithoutAnAudioDeviceTheGameRunsSilent) {
  WriteLevelWave(folder.soundFolder() + "/pop1.wav", 8000, 0.1);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerAudio audio(errors);
  EXPECT_FALSE(audio.open());
  MixerSoundEffects effects(audio, folder.path(), errors);
  effects.Play("pop1.wav");
  effects.Play("missing.wav");
  EXPECT_EQ(CountLines(errors.str(), "no sound"), 1) << errors.str();
  EXPECT_EQ(CountLines(errors.str(), ""), 1) << errors.str();
}

}  // namespace
