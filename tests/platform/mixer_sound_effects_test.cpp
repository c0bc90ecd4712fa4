/*
 * Tests for the game's sound effects played through the SDL mixer, with the output captured by the
 * disk driver and read back as runs of one level. Tests write constant-level wave files into a
 * scratch program folder, open MixerAudio with an error stream, build MixerSoundEffects from the
 * data folder, play effects and sleep so the real-time driver writes that much audio. Where output
 * is read, an inner block ends the audio objects' lifetime first. Error reports are checked by
 * counting the lines that name each file.
 */
#include "platform/mixer_sound_effects.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/platform/disk_audio.h"

namespace {

using namespace disk_audio;
using std::chrono::milliseconds;

// Counts lines of `text` that contain `containing`. With an empty `containing` every line matches,
// so the call counts lines: "a\nb\n" gives 2, since getline yields no empty line after the last
// newline.
int CountLines(const std::string& text, const std::string& containing) {
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(containing) != std::string::npos;
  return count;
}

class MixerSoundEffectsTest : public testing::Test {
 protected:
  // The driver is chosen here, before any MixerAudio exists, because it applies only to audio
  // opened after the call.
  MixerSoundEffectsTest() { UseDiskDriver(folder.output()); }
  ProgramFolder folder;
  std::ostringstream errors;
};

TEST_F(MixerSoundEffectsTest, ANewEffectCutsOffTheOneStillPlaying) {
  // The two effects have opposite signs, so each run in the output tells which effect produced it:
  // +1 is win, -1 is pop1.
  WriteLevelWave(folder.soundFolder() + "/win.wav", 8000, 3.0);
  WriteLevelWave(folder.soundFolder() + "/pop1.wav", -8000, 0.2);
  {
    MixerAudio audio(errors);
    ASSERT_TRUE(audio.open()) << errors.str();
    MixerSoundEffects effects(audio, folder.dataFolder(), errors);
    effects.Play(SoundEffect::Win);
    std::this_thread::sleep_for(milliseconds(300));
    effects.Play(SoundEffect::Pop1);
    std::this_thread::sleep_for(milliseconds(600));
  }
  const std::vector<LevelRun> sounds = Sounds(ReadRuns(folder.output()));
  // If win resumed after pop1 finished, a third run at level +1 would follow and the count would
  // be 3.
  ASSERT_EQ(sounds.size(), 2u) << "the long effect must not come back after the short one";
  EXPECT_EQ(sounds[0].level, 1);
  // Win plays for about the 300 ms slept before pop1. The bounds leave room for driver timing
  // while staying well under win's full 3 s.
  EXPECT_GT(Seconds(sounds[0].frames), 0.1);
  EXPECT_LT(Seconds(sounds[0].frames), 2.0) << "the long effect was not cut off";
  EXPECT_EQ(sounds[1].level, -1);
  EXPECT_NEAR(Seconds(sounds[1].frames), 0.2, 0.01) << "the later effect plays whole";
  EXPECT_EQ(errors.str(), "");
}

TEST_F(MixerSoundEffectsTest, AMissingOrUnplayableFilePlaysNothingAndIsReportedOnce) {
  // A wave header whose format tag SDL does not know.
  WriteLevelWave(folder.soundFolder() + "/die.wav", 8000, 0.1);
  // Following WriteWaveHeader, bytes 0–3 are "RIFF", 4–7 the size, 8–15 "WAVEfmt ", 16–19 the
  // value 16, so byte 20 is the low byte of the format tag: 1 becomes 0x7f.
  std::fstream(folder.soundFolder() + "/die.wav", std::ios::in | std::ios::out | std::ios::binary)
      .seekp(20)
      .put('\x7f');
  {
    MixerAudio audio(errors);
    ASSERT_TRUE(audio.open()) << errors.str();
    MixerSoundEffects effects(audio, folder.dataFolder(), errors);
    // pop1.wav is never written, so it is missing while die.wav is unplayable. Each is asked for
    // three times yet must be reported in exactly one line.
    for (int i = 0; i < 3; ++i) {
      effects.Play(SoundEffect::Pop1);
      effects.Play(SoundEffect::Die);
    }
    std::this_thread::sleep_for(milliseconds(100));
  }
  EXPECT_EQ(CountLines(errors.str(), "pop1.wav"), 1) << errors.str();
  EXPECT_EQ(CountLines(errors.str(), "die.wav"), 1) << errors.str();
  // An empty search string counts every line, so no other error line may appear beyond the two
  // named ones.
  EXPECT_EQ(CountLines(errors.str(), ""), 2) << errors.str();
  EXPECT_TRUE(Sounds(ReadRuns(folder.output())).empty());
}

// Returns the process's peak resident size. Since it is a peak, a difference between two readings
// shows only growth beyond the earlier maximum.
long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Only the game's effects are read: a huge stray wave costs neither time nor
// memory. An effect over 5 MB or 10 s, or not a wave at all, is refused by its
// header, plays nothing and is named with the reason; the others still play.
TEST_F(MixerSoundEffectsTest, OnlyTheGamesEffectsLoadAndOversizedOnesAreRefused) {
  const std::string sound = folder.soundFolder() + "/";
  // 64 << 20 is 67108864 bytes. (67108864 - 44) / 2 = 33554410 frames at 44100 Hz is about 761 s.
  // As a hole it needs no disk space.
  WriteSilentWave(sound + "stray.wav", 64 << 20);  // twelve minutes
  WriteLevelWave(sound + "pop1.wav", 8000, 0.1);
  struct Refused {
    SoundEffect effect;
    const char* name;
    const char* reason;
  };
  // 6 << 20 is 6291456 bytes, over the limit. Lose is 11 s of sound. Win starts with "ID3" rather
  // than "RIFF".
  const Refused refused[] = {{SoundEffect::Die, "die.wav", "6291456 bytes, more than the 5 MB"},
                             {SoundEffect::Lose, "lose.wav", "11.0 s long, more than the 10 s"},
                             {SoundEffect::Win, "win.wav", "not a RIFF wave file"}};
  WriteSilentWave(sound + "die.wav", 6 << 20);
  WriteLevelWave(sound + "lose.wav", 8000, 11.0);
  std::ofstream(sound + "win.wav") << "ID3\x04 an MP3 by another name";
  {
    MixerAudio audio(errors);
    ASSERT_TRUE(audio.open()) << errors.str();
    // Measured after the audio is open, so the device's own memory is not counted against loading.
    const long peakBefore = PeakResidentKilobytes();
    const auto start = std::chrono::steady_clock::now();
    MixerSoundEffects effects(audio, folder.dataFolder(), errors);
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(500));
    // 16 * 1024 kilobytes is 16 MB, far below the stray file's 64 MB, so reading it into memory
    // would exceed the bound.
    EXPECT_LT(PeakResidentKilobytes() - peakBefore, 16 * 1024) << "a stray file was loaded";
    for (const Refused& refusal : refused) effects.Play(refusal.effect);
    effects.Play(SoundEffect::Pop1);
    std::this_thread::sleep_for(milliseconds(300));
  }
  for (const Refused& effect : refused) {
    EXPECT_EQ(CountLines(errors.str(), sound + effect.name + ": " + effect.reason), 1) << errors.str();
  }
  // Exactly three lines, one per refused file. pop1.wav loads and plays, so it adds none.
  EXPECT_EQ(CountLines(errors.str(), ""), 3) << errors.str();
  const std::vector<LevelRun> sounds = Sounds(ReadRuns(folder.output()));
  ASSERT_EQ(sounds.size(), 1u) << "only pop1.wav plays";
  EXPECT_NEAR(Seconds(sounds[0].frames), 0.1, 0.01);
}

TEST_F(MixerSoundEffectsTest, WithoutAnAudioDeviceTheGameRunsSilent) {
  WriteLevelWave(folder.soundFolder() + "/pop1.wav", 8000, 0.1);
  // This overrides the disk driver chosen by the fixture, so opening fails. The effects are still
  // built and played on the closed audio, and a single "no sound" line must be the whole report.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerAudio audio(errors);
  EXPECT_FALSE(audio.open());
  MixerSoundEffects effects(audio, folder.dataFolder(), errors);
  effects.Play(SoundEffect::Pop1);
  effects.Play(SoundEffect::Die);
  EXPECT_EQ(CountLines(errors.str(), "no sound"), 1) << errors.str();
  EXPECT_EQ(CountLines(errors.str(), ""), 1) << errors.str();
}

}  // namespace
