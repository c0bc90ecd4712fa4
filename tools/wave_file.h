#pragma once
#include <string>

#include "tools/synth.h"

namespace assets {

// Writes 16-bit PCM mono RIFF/WAVE; samples outside [-1, 1] are clipped.
void WriteWave(const std::string& path, const Samples& samples, int rate);

}  // namespace assets
