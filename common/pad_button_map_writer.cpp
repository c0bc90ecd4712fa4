#include "common/pad_button_map.h"
#include "common/whole_file.h"

std::string FormatPadButtonMap(const std::array<CapturedItem, kPadButtonCount>& items) {
  std::string line;
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (i > 0) line += ',';
    if (items[i]) {
      line += FormatPadMapItem(*items[i]);
    } else if (i == kPadButtonCount - 1) {
      line += '0';  // Start is always written as a number
    }
  }
  return line + "\r\n";
}

std::string WritePadButtonMapFile(const std::string& path, const std::array<CapturedItem, kPadButtonCount>& items) {
  return WriteWholeFile(path, FormatPadButtonMap(items));
}
