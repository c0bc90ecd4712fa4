#include <array>
#include <cstring>

#include "game/replay/replay.h"

// The file, every number little-endian:
//   "GELMORA REPLAY\r\n"   magic, 16 bytes
//   u16 format version (1), u16 options that change play (none yet: 0)
//   u8 length, then the game version's characters
//   the pad button map: ten items of u8 kind, u8 index, u8 way, i64 mask
//   u32 count, then each seed as u64
//   u32 count, then each run: u32 ticks (at least 1), the controls (u16 held,
//     u32 pad buttons, u16 pad axes, u8 pad hats)
//   u32 count, then each hash: u32 tick, u64 hash; ticks rising, the last the
//     run's last tick
namespace {

constexpr std::string_view kMagic = "GELMORA REPLAY\r\n";
constexpr uint16_t kFormatVersion = 1;
constexpr std::size_t kLongestVersion = 64;
constexpr std::size_t kSeedBytes = 8;
constexpr std::size_t kRunBytes = 4 + 2 + 4 + 2 + 1;
constexpr std::size_t kHashBytes = 4 + 8;
// Ticks are counted in 32 bits in the file: 3 years of play.
constexpr int64_t kMostTicks = INT32_MAX;

class Writer {
 public:
  template <typename Number>
  void Put(Number value) {
    const auto bits = static_cast<std::make_unsigned_t<Number>>(value);
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte) bytes_ += static_cast<char>(bits >> (8 * byte) & 0xFF);
  }
  void PutText(std::string_view text) { bytes_ += text; }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Reads numbers off the front of the bytes; once a read would pass the end,
// every read fails and `cutShort` says so.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  template <typename Number>
  bool Get(Number& value) {
    if (bytes_.size() < sizeof(Number)) return Fail();
    std::make_unsigned_t<Number> bits = 0;
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte) {
      bits |= static_cast<decltype(bits)>(static_cast<uint8_t>(bytes_[byte])) << (8 * byte);
    }
    value = static_cast<Number>(bits);
    bytes_.remove_prefix(sizeof(Number));
    return true;
  }
  bool GetText(std::size_t size, std::string_view& text) {
    if (bytes_.size() < size) return Fail();
    text = bytes_.substr(0, size);
    bytes_.remove_prefix(size);
    return true;
  }
  // A count of records of `recordBytes` each: false, cut short, when the
  // rest of the file cannot hold them (so nothing is reserved on its word).
  bool GetCount(std::size_t recordBytes, uint32_t& count) {
    if (!Get(count)) return false;
    if (count > bytes_.size() / recordBytes) return Fail();
    return true;
  }
  bool cutShort() const { return cutShort_; }
  std::size_t left() const { return bytes_.size(); }

 private:
  bool Fail() {
    cutShort_ = true;
    bytes_ = {};
    return false;
  }
  std::string_view bytes_;
  bool cutShort_ = false;
};

void PutControls(Writer& out, const Controls& controls) {
  out.Put(controls.held);
  out.Put(controls.pad.buttons);
  out.Put(controls.pad.axes);
  out.Put(controls.pad.hats);
}

bool GetControls(Reader& in, Controls& controls) {
  return in.Get(controls.held) && in.Get(controls.pad.buttons) && in.Get(controls.pad.axes) &&
         in.Get(controls.pad.hats);
}

// A map item as it was written, when it is one the map file could hold.
bool SoundItem(const PadMapItem& item) {
  const std::optional<PadMapItem> reread = ParsePadMapItem(FormatPadMapItem(item));
  return reread && *reread == item;
}

ReplayDecoded Refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

std::string EncodeReplay(const Replay& replay) {
  Writer out;
  out.PutText(kMagic);
  out.Put(kFormatVersion);
  out.Put(uint16_t{0});
  const std::string_view version = std::string_view(replay.gameVersion).substr(0, kLongestVersion);
  out.Put(static_cast<uint8_t>(version.size()));
  out.PutText(version);
  for (const PadMapItem& item : replay.map.items) {
    out.Put(static_cast<uint8_t>(item.kind));
    out.Put(item.index);
    out.Put(item.way);
    out.Put(item.mask);
  }
  out.Put(static_cast<uint32_t>(replay.seeds.size()));
  for (const uint64_t seed : replay.seeds) out.Put(seed);
  out.Put(static_cast<uint32_t>(replay.runs.size()));
  for (const ControlsRun& run : replay.runs) {
    out.Put(run.ticks);
    PutControls(out, run.controls);
  }
  out.Put(static_cast<uint32_t>(replay.hashes.size()));
  for (const TickHash& hash : replay.hashes) {
    out.Put(static_cast<uint32_t>(hash.tick));
    out.Put(hash.hash);
  }
  return out.Take();
}

ReplayDecoded DecodeReplay(std::string_view bytes) {
  constexpr const char* kCutShort = "it is cut short";
  if (bytes.size() > kLargestReplay) return Refused("it is larger than 64 MB, more than any recording");
  if (!bytes.starts_with(kMagic)) return Refused("it is not a Gelmora replay");
  Reader in(bytes.substr(kMagic.size()));
  Replay replay;

  uint16_t format = 0;
  uint16_t options = 0;
  uint8_t versionLength = 0;
  std::string_view version;
  if (!in.Get(format)) return Refused(kCutShort);
  if (format != kFormatVersion) {
    return Refused("it is a replay of format " + std::to_string(format) + ", but this game reads format " +
                   std::to_string(kFormatVersion));
  }
  if (!in.Get(options) || !in.Get(versionLength) || !in.GetText(versionLength, version)) return Refused(kCutShort);
  if (options != 0) return Refused("it was recorded with options this game does not know");
  replay.gameVersion = version;

  for (PadMapItem& item : replay.map.items) {
    uint8_t kind = 0;
    if (!in.Get(kind) || !in.Get(item.index) || !in.Get(item.way) || !in.Get(item.mask)) return Refused(kCutShort);
    if (kind > static_cast<uint8_t>(PadMapItem::Kind::Axis)) return Refused("it is damaged: a pad map item is unknown");
    item.kind = static_cast<PadMapItem::Kind>(kind);
    if (!SoundItem(item)) return Refused("it is damaged: a pad map item is unknown");
  }

  uint32_t count = 0;
  if (!in.GetCount(kSeedBytes, count)) return Refused(kCutShort);
  replay.seeds.resize(count);
  for (uint64_t& seed : replay.seeds) in.Get(seed);

  if (!in.GetCount(kRunBytes, count)) return Refused(kCutShort);
  replay.runs.resize(count);
  for (ControlsRun& run : replay.runs) {
    if (!in.Get(run.ticks) || !GetControls(in, run.controls)) return Refused(kCutShort);
    if (run.ticks == 0) return Refused("it is damaged: a run of controls lasts no tick");
    replay.ticks += run.ticks;
    if (replay.ticks > kMostTicks) return Refused("it is damaged: it lasts more ticks than a file can count");
  }

  if (!in.GetCount(kHashBytes, count)) return Refused(kCutShort);
  replay.hashes.resize(count);
  int64_t lastTick = 0;
  for (TickHash& hash : replay.hashes) {
    uint32_t tick = 0;
    if (!in.Get(tick) || !in.Get(hash.hash)) return Refused(kCutShort);
    hash.tick = tick;
    if (hash.tick <= lastTick || hash.tick > replay.ticks) {
      return Refused("it is damaged: its state hashes are out of order");
    }
    lastTick = hash.tick;
  }
  if (in.cutShort()) return Refused(kCutShort);
  if (lastTick != replay.ticks) return Refused("it is damaged: the state after its last tick is missing");
  if (in.left() != 0) return Refused("it is damaged: bytes follow its end");
  return {std::move(replay), {}};
}
