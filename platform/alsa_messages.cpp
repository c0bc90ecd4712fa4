#include "platform/alsa_messages.h"

#include <alsa/asoundlib.h>

namespace {

extern "C" void Silent(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// SDL loads the same libasound.so.2 for its ALSA driver, so the handler set here is the one it meets.
void SilenceAlsaMessages() { snd_lib_error_set_handler(Silent); }
