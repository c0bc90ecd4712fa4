#pragma once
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

 private:
  bool open_ = false;
};
