#pragma once
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "game/shell/platform_interfaces.h"
#include "platform/mixer_audio.h"

struct Mix_Chunk;

// PlaySoundEffect on SDL2_mixer. Every wave file of the sound folder is loaded
// once at start-up; each effect plays on the one channel, cutting off the one
// before. A missing or unplayable file plays nothing and is reported once.
class MixerSoundEffects : public SoundEffects {
 public:
  MixerSoundEffects(const MixerAudio& audio, const std::string& programFolder, std::ostream& errors);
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
  std::map<std::string, std::string> loadErrors_;  // wave files that would not load
  std::set<std::string> reported_;
};
