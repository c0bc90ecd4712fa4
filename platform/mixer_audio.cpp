#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/alsa_messages.h"

MixerAudio::MixerAudio(std::ostream& errors) {
  SilenceAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    errors << "Gelmora: no sound: " << SDL_GetError() << '\n';
    return;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    errors << "Gelmora: no sound: " << Mix_GetError() << '\n';
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // One channel: every effect cuts off the one before it.
  Mix_AllocateChannels(1);
  Mix_SetPostMix(SilenceWhenMuted, this);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Pause() {
  if (!open_) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void MixerAudio::Resume() {
  if (!open_) return;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

// After the music and the effects are mixed: the whole output, silenced. The
// output is signed 16-bit, whose silence is zero.
void MixerAudio::SilenceWhenMuted(void* audio, unsigned char* stream, int length) {
  if (static_cast<MixerAudio*>(audio)->muted_) SDL_memset(stream, 0, static_cast<size_t>(length));
}
