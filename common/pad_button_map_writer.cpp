/*
 * Formats the ten captured items as one line and writes it to the map file through WriteWholeFile.
 */
#include "common/pad_button_map.h"
#include "common/whole_file.h"

std::string WritePadButtonMapFile(const std::string& path, const std::array<CapturedItem, kPadButtonCount>& items) {
  return WriteWholeFile(path, FormatPadButtonMap(items));
}
