#pragma once
#include <string>
#include <utility>

#include "game/shell/platform_interfaces.h"

// The player's pad button map file, read when the game asks for it.
class PadButtonMapOnDisk : public PadButtonMapSource {
 public:
  explicit PadButtonMapOnDisk(std::string path) : path_(std::move(path)) {}
  PadButtonMapText Read() override { return ReadPadButtonMapText(path_); }

 private:
  std::string path_;
};
