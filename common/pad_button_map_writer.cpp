#include "common/pad_button_map.h"
#include "common/whole_file.h"

std::string FormatPadButtonMap(const std::array<CapturedMask, kPadButtonCount>& masks) {
  std::string line;
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (i > 0) line += ',';
    if (masks[i]) {
      line += std::to_string(*masks[i]);
    } else if (i == kPadButtonCount - 1) {
      line += '0';  // Start is always written as a number
    }
  }
  return line + "\r\n";
}

std::string WritePadButtonMapFile(const std::string& path, const std::array<CapturedMask, kPadButtonCount>& masks) {
  return WriteWholeFile(path, FormatPadButtonMap(masks));
}
