#include "platform/mixer_music.h"

#include <SDL_mixer.h>

MixerMusic::~MixerMusic() {
  if (music_ == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
}

void MixerMusic::Play(int times) {
  if (!audio_.open() || music_ != nullptr) return;
  music_ = Mix_LoadMUS((path_).c_str());
  if (music_ == nullptr) {
    errors_ << "Gelmora: no music: " << Mix_GetError() << '\n';
    return;
  }
  Mix_VolumeMusic(MIX_MAX_VOLUME);
  Mix_PlayMusic(music_, times);
}
