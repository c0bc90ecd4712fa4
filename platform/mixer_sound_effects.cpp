#include "platform/mixer_sound_effects.h"

#include <SDL_mixer.h>

#include "platform/wave_check.h"

namespace {

// Every effect the game plays.
constexpr const char* kEffectFiles[] = {"die.wav",     "health.wav",  "lose.wav",    "pop1.wav",
                                        "pop2.wav",    "power.wav",   "shield.wav",  "speed.wav",
                                        "squish0.wav", "squish1.wav", "squish2.wav", "win.wav"};

}  // namespace

MixerSoundEffects::MixerSoundEffects(const MixerAudio& audio, const std::string& dataFolder, std::ostream& errors)
    : audio_(audio), folder_(dataFolder + "/sound/"), errors_(errors) {
  if (!audio_.open()) return;
  for (const std::string name : kEffectFiles) {
    const std::string path = folder_ + name;
    if (std::string problem = SoundEffectProblem(path); !problem.empty()) {
      loadErrors_[name] = problem;
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
      chunks_[name] = chunk;
    } else {
      loadErrors_[name] = Mix_GetError();
    }
  }
}

MixerSoundEffects::~MixerSoundEffects() {
  if (!audio_.open()) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
}

void MixerSoundEffects::Play(const char* name) {
  if (!audio_.open()) return;
  const auto chunk = chunks_.find(name);
  if (chunk == chunks_.end()) {
    const auto loadError = loadErrors_.find(name);
    ReportOnce(name, loadError != loadErrors_.end() ? loadError->second : "no such file");
    return;
  }
  // Playing on channel 0 replaces whatever it still plays.
  if (Mix_PlayChannel(0, chunk->second, 0) < 0) ReportOnce(name, Mix_GetError());
}

void MixerSoundEffects::ReportOnce(const std::string& name, const std::string& problem) {
  if (reported_.insert(name).second) {
    errors_ << "Gelmora: cannot play " << folder_ << name << ": " << problem << '\n';
  }
}
