#include "platform/mixer_music.h"

#include <SDL_mixer.h>

#include "platform/plain_file.h"

namespace {

// Far above the game's own music; a larger file is no music rather than a long wait.
constexpr size_t kLargestMusicFile = size_t{256} << 20;

}  // namespace

MixerMusic::~MixerMusic() {
  if (music_ == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
}

void MixerMusic::Play(int times) {
  if (!audio_.open() || music_ != nullptr) return;
  // Read whole from a plain file only: a pipe in the music's place must not stall the game.
  PlainFile file = ReadPlainFile(path_, kLargestMusicFile);
  if (!file.problem.empty()) {
    errors_ << "Gelmora: no music: " << path_ << ": " << file.problem << '\n';
    return;
  }
  bytes_ = std::move(file.bytes);
  // The mixer decodes as it plays, from bytes_, which lives as long as music_.
  music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
  if (music_ == nullptr) {
    errors_ << "Gelmora: no music: " << path_ << ": " << Mix_GetError() << '\n';
    bytes_.clear();
    return;
  }
  Mix_VolumeMusic(MIX_MAX_VOLUME);
  Mix_PlayMusic(music_, times);
}
