#pragma once
#include <ostream>
#include <string>
#include <utility>

#include "game/shell/platform_interfaces.h"
#include "platform/mixer_audio.h"

struct _Mix_Music;

// The background music on SDL2_mixer's music stream, beside the effects'
// channel. A missing or unreadable file, or one that is not a plain file (a
// pipe, say), means no music, said in one line naming it; the game goes on.
class MixerMusic : public MusicPlayer {
 public:
  // The music is the file at `path` (the game's: <data folder>/sound/music.mp3).
  MixerMusic(const MixerAudio& audio, std::string path, std::ostream& errors)
      : audio_(audio), path_(std::move(path)), errors_(errors) {}
  ~MixerMusic() override;
  MixerMusic(const MixerMusic&) = delete;
  MixerMusic& operator=(const MixerMusic&) = delete;

  void Play(int times) override;

 private:
  const MixerAudio& audio_;
  std::string path_;
  std::ostream& errors_;
  std::string bytes_;  // the file's bytes, which the mixer reads as it plays
  _Mix_Music* music_ = nullptr;
};
