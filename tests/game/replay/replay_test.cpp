/*
 * Records a scripted headless run and checks the recording and playback of game replays. A
 * recorder notes each tick's controls and state, and the finished Replay is checked for its runs,
 * seeds and state hashes. Playback feeds a fresh headless game the replay's controls, seeds and
 * pad map tick by tick, and asks the player after each tick whether the state still matches.
 * Encoding and decoding are checked as a round trip, then against cut, patched and oversized byte
 * strings, each of which must be refused with a fixed message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/replay/replay.h"
#include "headless/headless_game.h"

namespace {

// A short run of the game recorded as the shell records one: the title, a
// start, a crawl, an eat and a few steps on, 130 ticks in all.
class RecordedRun : public ::testing::Test {
 protected:
  RecordedRun() {
    HeadlessGame game(HeadlessOptions{.seedSource = &recorder,
                                      .padMapText = std::string("hat0.up,2,4,8,16,32,64,128,256,512\r\n")});
    game.Start();
    // Each tick starts from cleared controls, so only the listed controls and pad buttons are
    // held. The six calls give 10 + 1 + 50 + 1 + 48 + 20 = 130 ticks.
    const auto hold = [&](int ticks, std::initializer_list<Control> held, uint32_t pad = 0) {
      for (int i = 0; i < ticks; ++i) {
        game.controls = {};
        game.controls.pad.buttons = pad;
        for (const Control control : held) game.controls.Hold(control);
        game.Tick();
        recorder.RecordTick(game.controls, game.state);
      }
    };
    hold(10, {});
    hold(1, {Control::Start});
    hold(50, {Control::Right});
    hold(1, {Control::UpRight, Control::DownRight});
    hold(48, {}, 16);
    hold(20, {Control::Left});
    replay = recorder.Finish(game.state);
    finalHash = HashGameState(game.state);
  }

  // Plays `played` back in a fresh game: the tick it departs at, or 0.
  static int64_t PlayBack(const Replay& played, uint64_t* endHash = nullptr) {
    ReplayPlayer player(played);
    HeadlessGame game(HeadlessOptions{.seedSource = &player, .padMapText = player.MapText()});
    game.Start();
    while (!player.AtEnd()) {
      game.controls = player.NextControls();
      game.Tick();
      // Check yields the tick where a stored hash or a seed draw first disagrees, and playback
      // ends there. A run that matches throughout reaches the end and returns 0.
      if (const std::optional<int64_t> departure = player.Check(game.state)) return *departure;
    }
    if (endHash != nullptr) *endHash = HashGameState(game.state);
    return 0;
  }

  // seeds is declared before recorder, which is built from it, so both exist before the
  // constructor body records into the recorder.
  FixedSeeds seeds{77};
  ReplayRecorder recorder{seeds};
  Replay replay;
  uint64_t finalHash = 0;
};

TEST_F(RecordedRun, KeepsTheSeedsTheRunsAndAHashEverySecondAndAtTheEnd) {
  EXPECT_EQ(replay.ticks, 130);
  EXPECT_FALSE(replay.seeds.empty());
  EXPECT_EQ(replay.seeds.front(), 77u);
  EXPECT_EQ(replay.runs.size(), 6u);  // one run per change of the controls
  EXPECT_EQ(replay.runs[2].ticks, 50u);
  ASSERT_EQ(replay.hashes.size(), 4u);
  // Stored hashes fall every 40 ticks, at 40, 80 and 120, and the fourth pairs the last tick, 130,
  // with the final state's hash.
  EXPECT_EQ(replay.hashes[0].tick, 40);
  EXPECT_EQ(replay.hashes[2].tick, 120);
  EXPECT_EQ(replay.hashes[3], (TickHash{130, finalHash}));
  EXPECT_EQ(FormatPadMapItem(replay.map.items[0]), "hat0.up");
}

TEST_F(RecordedRun, ReadsBackAndPlaysBackExactly) {
  const ReplayDecoded decoded = DecodeReplay(EncodeReplay(replay));
  ASSERT_TRUE(decoded.replay) << decoded.problem;
  EXPECT_EQ(*decoded.replay, replay);
  uint64_t endHash = 0;
  EXPECT_EQ(PlayBack(*decoded.replay, &endHash), 0);
  EXPECT_EQ(endHash, finalHash);
}

// A replay that no longer matches its game stops at the first stored hash
// that differs, or where the game draws a seed the run never drew.
TEST_F(RecordedRun, APlaybackThatDepartsSaysWhere) {
  struct Case {
    const char* what;
    void (*change)(Replay&);
    int64_t tick;
  };
  // The runs cover ticks 1-10, 11, 12-61, 62, 63-110 and 111-130. Shortening the crawl changes
  // tick 61, so the hash at 40 still matches and the departure shows at 80. Dropping a seed is
  // caught at tick 11, the Start tick.
  const Case cases[] = {
      {"a crawl a tick shorter", [](Replay& r) { --r.runs[2].ticks, ++r.runs[3].ticks; }, 80},
      {"the last hash", [](Replay& r) { ++r.hashes.back().hash; }, 130},
      {"another seed", [](Replay& r) { ++r.seeds.back(); }, 40},
      {"a seed missing", [](Replay& r) { r.seeds.pop_back(); }, 11},
      {"another map (part of the state)", [](Replay& r) { r.map.items[2] = PadMapItem::Buttons(16); }, 40},
  };
  for (const Case& c : cases) {
    // Each case changes its own copy, so the recorded replay stays whole for the next case.
    Replay changed = replay;
    c.change(changed);
    EXPECT_EQ(PlayBack(changed), c.tick) << c.what;
  }
}

// Whatever a file holds, it is read with bounds: a cut at any byte, a damaged
// field or a hostile count is refused with what is wrong.
TEST_F(RecordedRun, ADamagedFileIsRefusedWithWhatIsWrong) {
  const std::string good = EncodeReplay(replay);
  for (std::size_t size = 0; size < good.size(); ++size) {
    const ReplayDecoded cut = DecodeReplay(std::string_view(good).substr(0, size));
    ASSERT_FALSE(cut.replay) << size;
    // A prefix shorter than the 16-byte magic reads as not a replay at all. Any longer prefix
    // passes the magic and runs out later in the file.
    EXPECT_EQ(cut.problem, size < 16 ? "it is not a Gelmora replay" : "it is cut short") << size;
  }
  const std::size_t versionAt = 16;
  const std::size_t optionsAt = 18;
  // runsAt sums the lengths laid out before the runs. These include ten map items of 11 bytes, one
  // per entry of the map text, and 8 bytes per seed.
  const std::size_t runsAt = 16 + 4 + 1 + replay.gameVersion.size() + 10 * 11 + 4 + 8 * replay.seeds.size();
  struct Case {
    const char* what;
    std::size_t at;
    std::string bytes;
    std::string problem;
  };
  // The last 12 bytes hold the end hash's tick and its hash. Tick 130 is written 0x82, so 0x81
  // leaves tick 130 without its state and 0x83 puts a hash past the end. A run count of 0xffffffff
  // has to end as cut short when the bytes run out.
  const Case cases[] = {
      {"magic", 0, "X", "it is not a Gelmora replay"},
      {"format", versionAt, std::string("\x02\x00", 2), "it is a replay of format 2, but this game reads format 1"},
      {"options", optionsAt, std::string("\x01\x00", 2), "it was recorded with options this game does not know"},
      {"a map item kind", 16 + 4 + 1 + replay.gameVersion.size(), "\x07", "it is damaged: a pad map item is unknown"},
      {"a map hat's way", 16 + 4 + 1 + replay.gameVersion.size() + 2, "\x03",
       "it is damaged: a pad map item is unknown"},
      {"four billion runs", runsAt, "\xff\xff\xff\xff", "it is cut short"},
      {"a run of no tick", runsAt + 4, std::string("\x00\x00\x00\x00", 4),
       "it is damaged: a run of controls lasts no tick"},
      {"the end hash's tick", good.size() - 12, std::string("\x81\x00\x00\x00", 4),
       "it is damaged: the state after its last tick is missing"},
      {"a hash past the end", good.size() - 12, std::string("\x83\x00\x00\x00", 4),
       "it is damaged: its state hashes are out of order"},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    bad.replace(c.at, c.bytes.size(), c.bytes);
    EXPECT_EQ(DecodeReplay(bad).problem, c.problem) << c.what;
  }
  EXPECT_EQ(DecodeReplay(good + "x").problem, "it is damaged: bytes follow its end");
  // An input one byte over kLargestReplay is refused whatever its bytes are.
  EXPECT_EQ(DecodeReplay(std::string(kLargestReplay + 1, 'G')).problem,
            "it is larger than 64 MB, more than any recording");
}

}  // namespace
