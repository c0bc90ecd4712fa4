/*
 * Plays a recorded run back: NextSeed hands out the stored seeds in order, NextControls walks the
 * runs one tick at a time, and Check compares the state after that tick with any hash stored for
 * it. Each tick needs NextControls, then the tick, then Check, because Check matches hashes
 * against the tick count NextControls just advanced.
 */
#include <array>
#include <utility>

#include "game/replay/replay.h"

ReplayPlayer::ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

uint64_t ReplayPlayer::NextSeed() {
  if (nextSeed_ == replay_.seeds.size()) {
    // This flag makes the next Check report a departure at the current tick.
    seedsRanOut_ = true;
    return 0;
  }
  return replay_.seeds[nextSeed_++];
}

bool ReplayPlayer::AtEnd() const { return tick_ == replay_.ticks; }

Controls ReplayPlayer::NextControls() {
  if (AtEnd()) return {};
  const ControlsRun& run = replay_.runs[run_];
  // For example, with a run of 3 ticks, the third call moves to the next run and resets the count.
  if (++ticksIntoRun_ == run.ticks) {
    ++run_;
    ticksIntoRun_ = 0;
  }
  ++tick_;
  return run.controls;
}

std::optional<int64_t> ReplayPlayer::Check(const GameState& after) {
  if (seedsRanOut_) return tick_;
  // A tick with no stored hash passes. Hashes are taken in order as tick_ reaches each one.
  if (nextHash_ == replay_.hashes.size() || replay_.hashes[nextHash_].tick != tick_) return std::nullopt;
  if (replay_.hashes[nextHash_++].hash != HashGameState(after)) return tick_;
  return std::nullopt;
}

std::string ReplayPlayer::MapText() const {
  std::array<CapturedItem, kPadButtonCount> items;
  for (int i = 0; i < kPadButtonCount; ++i) items[i] = replay_.map.items[i];
  return FormatPadButtonMap(items);
}
