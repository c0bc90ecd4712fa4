#include "common/pad_button_map.h"

PadButtonMapResult ParsePadButtonMap(std::string_view, std::string_view source) {
  return {std::nullopt, std::string(source) + ": not read yet"};
}

PadButtonMapResult ReadPadButtonMapFile(const std::string& path) { return ParsePadButtonMap("", path); }
