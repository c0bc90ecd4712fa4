#pragma once
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "game/replay/replay.h"
#include "platform/game_files.h"

// Replays on disk: read with bounds, written whole, and the player's folder of
// the last recordings.

struct ReplayFile {
  std::optional<Replay> replay;
  std::string problem;  // else one line naming the file and what is wrong
};

// Reads and checks the replay at `path`.
ReplayFile ReadReplayFile(const std::string& path);

// Writes the replay whole or not at all; empty on success, else one line
// naming the file and the reason.
std::string WriteReplayFile(const std::string& path, const Replay& replay);

// How many recordings the player's folder keeps.
inline constexpr int kReplaysKept = 20;

// The player's folder of recordings: $XDG_STATE_HOME/gelmora/replays
// (~/.local/state when the variable is unset, empty or relative); none when
// there is no home either.
std::optional<std::string> ReplayFolder(const UserFolders& user);

// The name of a recording made at `when` (local time), e.g.
// "2026-12-13_10-44-07.gelmora-replay"; sorted by name, oldest first.
std::string ReplayName(std::time_t when);

// Writes the recording into the folder under the name of `when`, then removes
// the oldest recordings so that kReplaysKept are left (only files of the
// recordings' own pattern are touched). A problem is one line on `errors`.
void KeepReplay(const std::string& folder, std::time_t when, const Replay& replay, std::ostream& errors);
