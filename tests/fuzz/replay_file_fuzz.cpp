// Fuzz target: the replay reader on any bytes. Whatever they are, the reader
// answers a replay or a short reason, and a replay it reads is written back
// byte for byte the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/replay/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ReplayDecoded decoded = DecodeReplay(bytes);
  if (!decoded.replay) {
    if (decoded.problem.empty() || decoded.problem.size() > 100) std::abort();
    return 0;
  }
  if (EncodeReplay(*decoded.replay) != bytes) std::abort();
  return 0;
}
