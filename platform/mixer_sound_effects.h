#pragma once
#include <array>
#include <ostream>
#include <string>

#include "game/shell/platform_interfaces.h"
#include "platform/mixer_audio.h"

struct Mix_Chunk;

// PlaySoundEffect on SDL2_mixer. The game's twelve effects are loaded from the
// sound folder once at start-up, nothing else there; each plays on the one
// channel, cutting off the one before. A file that is missing, unplayable, or
// refused (over 5 MB or 10 s, or not a wave file) plays nothing and is reported
// once, when it is first played.
class MixerSoundEffects : public SoundEffects {
 public:
  MixerSoundEffects(const MixerAudio& audio, const std::string& dataFolder, std::ostream& errors);
  ~MixerSoundEffects() override;
  MixerSoundEffects(const MixerSoundEffects&) = delete;
  MixerSoundEffects& operator=(const MixerSoundEffects&) = delete;

  void Play(SoundEffect effect) override;

 private:
  // One effect's wave: loaded, or why not (reported once, when it is first played).
  struct Effect {
    Mix_Chunk* chunk = nullptr;
    std::string problem;
    bool reported = false;
  };

  void ReportOnce(Effect& effect, SoundEffect which, const std::string& problem);

  const MixerAudio& audio_;
  std::string folder_;
  std::ostream& errors_;
  std::array<Effect, kSoundEffectCount> effects_;  // by SoundEffect
};
