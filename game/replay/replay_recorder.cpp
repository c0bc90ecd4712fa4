/*
 * Records a run as it is played. Each seed from the wrapped source is kept as it is passed on. A
 * tick whose controls repeat the last run's only lengthens that run. Finish returns a copy with
 * the map and a final hash added, so recording can go on.
 */
#include "common/gelmora_version.h"
#include "game/replay/replay.h"
#include "game/world/pad_map_fields.h"

namespace {
// Room for a quarter of an hour before the first growth.
constexpr std::size_t kReservedRuns = 4096;
constexpr std::size_t kReservedHashes = 1024;
constexpr std::size_t kReservedSeeds = 64;
}  // namespace

ReplayRecorder::ReplayRecorder(SeedSource& seeds) : seeds_(seeds) {
  replay_.gameVersion = kGelmoraVersion;
  replay_.seeds.reserve(kReservedSeeds);
  replay_.runs.reserve(kReservedRuns);
  replay_.hashes.reserve(kReservedHashes);
}

uint64_t ReplayRecorder::NextSeed() {
  const uint64_t seed = seeds_.NextSeed();
  replay_.seeds.push_back(seed);
  return seed;
}

void ReplayRecorder::RecordTick(const Controls& controls, const GameState& after) {
  // The UINT32_MAX check stops the count wrapping in its 32 bits; at the limit, the same controls
  // start a new run.
  if (!replay_.runs.empty() && replay_.runs.back().controls == controls && replay_.runs.back().ticks < UINT32_MAX) {
    ++replay_.runs.back().ticks;
  } else {
    replay_.runs.push_back({1, controls});
  }
  ++replay_.ticks;
  // For example, ticks 40 and 80 store a hash, but tick 81 does not.
  if (replay_.ticks % kReplayHashEvery == 0) replay_.hashes.push_back({replay_.ticks, HashGameState(after)});
}

Replay ReplayRecorder::Finish(const GameState& state) const {
  Replay replay = replay_;
  replay.map = PadMapInWorld(state.world);
  // A run whose length is a multiple of 40 already has its last hash, so it is not added twice. A
  // run of 0 ticks gets no hash.
  const bool lastTickHashed = !replay.hashes.empty() && replay.hashes.back().tick == replay.ticks;
  if (replay.ticks > 0 && !lastTickHashed) replay.hashes.push_back({replay.ticks, HashGameState(state)});
  return replay;
}
