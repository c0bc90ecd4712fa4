#pragma once
#include <map>
#include <ostream>
#include <set>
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

  void Play(const char* name) override;

 private:
  void ReportOnce(const std::string& name, const std::string& problem);

  const MixerAudio& audio_;
  std::string folder_;
  std::ostream& errors_;
  std::map<std::string, Mix_Chunk*> chunks_;       // by file name
  std::map<std::string, std::string> loadErrors_;  // effects that would not load, and why
  std::set<std::string> reported_;
};
