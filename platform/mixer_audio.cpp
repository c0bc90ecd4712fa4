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
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
