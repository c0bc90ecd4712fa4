#include "common/pad_button_map.h"

std::string FormatPadButtonMap(const std::array<CapturedMask, kPadButtonCount>&) { return {}; }

std::string WritePadButtonMapFile(const std::string& path, const std::array<CapturedMask, kPadButtonCount>&) {
  return path + ": not written yet";
}
