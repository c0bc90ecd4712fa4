#pragma once
#include <string>

#include "common/pad_button_map.h"

// The game's files in the components/ folder beside the program.
inline std::string SoundFolder(const std::string& programFolder) { return programFolder + "/components/sound/"; }
inline std::string PadButtonMapPath(const std::string& programFolder) {
  return programFolder + kPadButtonMapRelativePath;
}
