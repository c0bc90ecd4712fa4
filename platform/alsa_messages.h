#pragma once

// ALSA's library prints its own errors on stderr: eight lines of them when
// there is no sound card, as SDL looks for an audio device, before the game's
// one line saying it plays without sound. They are left out; what the game
// reports says enough.
void SilenceAlsaMessages();
