// Fuzz target: the pad button map reader on any file text. Whatever the text,
// the reader answers a map or a short printable message naming the file, and a map it reads
// is read back the same once Stepgrid's writer has written it out again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/pad_button_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const PadButtonMapResult result = ParsePadButtonMap(text, "buttons.txt");
  if (!result.map) {
    if (!result.error.starts_with("buttons.txt: ")) std::abort();
    // The message is one short line of printable ASCII, whatever the file held.
    if (result.error.size() > 240) std::abort();
    for (const char c : result.error) {
      if (c < 0x20 || c > 0x7e) std::abort();
    }
    return 0;
  }
  if (!result.error.empty()) std::abort();

  std::array<CapturedItem, kPadButtonCount> written;
  for (int i = 0; i < kPadButtonCount; ++i) written[i] = result.map->items[i];
  const PadButtonMapResult reread = ParsePadButtonMap(FormatPadButtonMap(written), "buttons.txt");
  if (!reread.map || reread.map->items != result.map->items) std::abort();
  return 0;
}
