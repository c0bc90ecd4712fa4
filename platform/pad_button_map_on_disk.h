#pragma once
#include <optional>
#include <string>
#include <utility>

#include "game/shell/platform_interfaces.h"
#include "platform/game_files.h"

// The player's pad button map file, read when the game asks for it. Without a
// place for it (no home folder) there is no map, which the game reports once.
class PadButtonMapOnDisk : public PadButtonMapSource {
 public:
  explicit PadButtonMapOnDisk(std::optional<std::string> path) : path_(std::move(path)) {}
  PadButtonMapText Read() override {
    if (!path_) return {PadButtonMapText::Status::Unreadable, "no home folder", {}, kNoHomeFolder};
    return ReadPadButtonMapText(*path_);
  }

 private:
  std::optional<std::string> path_;
};
