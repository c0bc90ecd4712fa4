#pragma once
#include <atomic>
#include <ostream>

// The audio output that the effects and the music share, opened once at
// start-up. Without an audio device the game runs silent: open() is false and
// both players do nothing.
class MixerAudio {
 public:
  explicit MixerAudio(std::ostream& errors);
  ~MixerAudio();
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool open() const { return open_; }

  // The music and the effect playing hold where they are, and go on from there.
  void Pause();
  void Resume();

  // Muted, the output plays on but silent, so the sound comes back at once.
  void SetMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }

 private:
  static void SilenceWhenMuted(void* audio, unsigned char* stream, int length);

  bool open_ = false;
  std::atomic<bool> muted_ = false;  // read by the mixer's thread as it fills the output
};
