/*
 * Loads each sound effect's wave file once, and only while the audio is open, keeping for each
 * effect either its mixer chunk or the reason it has none. Play finds the effect by its enum value
 * and plays it on channel 0. A missing chunk or a failed play goes through ReportOnce, which
 * prints at most one line per effect.
 */
#include "platform/mixer_sound_effects.h"

#include <SDL_mixer.h>

#include "platform/wave_check.h"

MixerSoundEffects::MixerSoundEffects(const MixerAudio& audio, const std::string& dataFolder, std::ostream& errors)
    : audio_(audio), folder_(dataFolder + "/sound/"), errors_(errors) {
  if (!audio_.open()) return;
  for (int e = 0; e < kSoundEffectCount; ++e) {
    const std::string path = folder_ + kSoundEffectFiles[e];
    Effect& effect = effects_[e];
    // The wave check runs first, so a file it refuses never reaches Mix_LoadWAV.
    if (std::string problem = SoundEffectProblem(path); !problem.empty()) {
      effect.problem = problem;
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
      effect.chunk = chunk;
    } else {
      effect.problem = Mix_GetError();
    }
  }
}

MixerSoundEffects::~MixerSoundEffects() {
  if (!audio_.open()) return;
  // The channel is halted before the chunks are freed, so no chunk is freed while it plays.
  Mix_HaltChannel(-1);
  for (const Effect& effect : effects_) {
    if (effect.chunk != nullptr) Mix_FreeChunk(effect.chunk);
  }
}

void MixerSoundEffects::Play(SoundEffect which) {
  if (!audio_.open()) return;
  Effect& effect = effects_[static_cast<int>(which)];
  if (effect.chunk == nullptr) {
    ReportOnce(effect, which, effect.problem);
    return;
  }
  // Playing on channel 0 replaces whatever it still plays.
  if (Mix_PlayChannel(0, effect.chunk, 0) < 0) ReportOnce(effect, which, Mix_GetError());
}

void MixerSoundEffects::ReportOnce(Effect& effect, SoundEffect which, const std::string& problem) {
  if (effect.reported) return;
  effect.reported = true;
  errors_ << "Gelmora: cannot play " << folder_ << SoundEffectFile(which) << ": " << problem << '\n';
}
