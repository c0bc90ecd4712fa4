#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/pad_button_map.h"
#include "game/input/controls.h"
#include "game/rules/game_state.h"
#include "game/world/random_generator.h"

// A replay: one run of the game kept as what made it, the seeds it drew and the
// controls of every tick, with the state hashes that show it plays back the
// same. The game is deterministic from these, so a few kilobytes show a whole
// run exactly. The file format is in ARCHITECTURE.md.

// A state hash is kept every 40 ticks (a second) and after the last tick.
inline constexpr int64_t kReplayHashEvery = 40;

// The controls held for `ticks` ticks in a row.
struct ControlsRun {
  uint32_t ticks = 0;
  Controls controls;
  friend bool operator==(const ControlsRun&, const ControlsRun&) = default;
};

// The game's state hash after tick `tick` (ticks count from 1, the first tick
// after start-up).
struct TickHash {
  int64_t tick = 0;
  uint64_t hash = 0;
  friend bool operator==(const TickHash&, const TickHash&) = default;
};

struct Replay {
  std::string gameVersion;  // the version of the game that recorded it
  PadButtonMap map;         // the pad button map in use
  std::vector<uint64_t> seeds;  // every seed drawn, in order
  std::vector<ControlsRun> runs;
  std::vector<TickHash> hashes;  // every 40 ticks and after the last, in tick order
  int64_t ticks = 0;             // the ticks played: the sum of the runs
  friend bool operator==(const Replay&, const Replay&) = default;
};

// The file's bytes.
std::string EncodeReplay(const Replay& replay);

struct ReplayDecoded {
  std::optional<Replay> replay;  // set when the bytes are a sound replay
  std::string problem;           // else what is wrong, e.g. "it is cut short"
};

// Reads a replay file's bytes with bounds on everything: a cut-short, damaged
// or hostile file is refused with what is wrong, never read past its end, and
// nothing is allocated beyond what the file's own size allows.
ReplayDecoded DecodeReplay(std::string_view bytes);

// The largest replay file read: a recording is a few kilobytes a minute.
inline constexpr std::size_t kLargestReplay = 64u << 20;

// Records a run as it is played. It is the game's seed source, passing on the
// seeds of `seeds` and keeping each; the shell hands it every tick's controls
// and the state after the tick. Storage grows by doubling, so a tick allocates
// nothing but rarely.
class ReplayRecorder : public SeedSource {
 public:
  explicit ReplayRecorder(SeedSource& seeds);

  uint64_t NextSeed() override;
  // One tick played with `controls`, leaving the game in `after`.
  void RecordTick(const Controls& controls, const GameState& after);
  // The replay of the run so far, `state` the game as it is now (its map, its
  // last hash). Recording may go on after it.
  Replay Finish(const GameState& state) const;
  int64_t ticks() const { return replay_.ticks; }

 private:
  SeedSource& seeds_;
  Replay replay_;
};

// Plays a replay back: it is the game's seed source, giving the seeds the run
// drew in order, and hands out the controls of each tick; after each tick the
// caller checks the game against the stored hashes.
class ReplayPlayer : public SeedSource {
 public:
  explicit ReplayPlayer(Replay replay);

  // The recorded seeds in order; 0 once they run out (the game has departed
  // from the recording, which the next check reports).
  uint64_t NextSeed() override;
  // True once every recorded tick has been handed out.
  bool AtEnd() const;
  // The controls of the next tick.
  Controls NextControls();
  // After the tick just handed out, with the game in `after`: the tick at
  // which the game departs from the recording (a hash that differs, or more
  // seeds drawn than were recorded), nullopt while it agrees.
  std::optional<int64_t> Check(const GameState& after);
  // The map file text of the map the run was played with.
  std::string MapText() const;
  const Replay& replay() const { return replay_; }
  int64_t tick() const { return tick_; }

 private:
  Replay replay_;
  std::size_t nextSeed_ = 0;
  bool seedsRanOut_ = false;
  std::size_t run_ = 0;          // the run the next tick comes from
  uint32_t ticksIntoRun_ = 0;
  std::size_t nextHash_ = 0;
  int64_t tick_ = 0;             // ticks handed out
};
