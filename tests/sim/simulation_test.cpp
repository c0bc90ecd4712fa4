/*
 * Drives Simulation inside the test process, with string streams for output and errors. Each test
 * builds a Simulation from options, a script and the pad map, calls Start, and then Run, both
 * returning an exit status. Between the two calls, game() exposes the HeadlessGame, so a test can
 * break the world or read it back afterwards. AllocationCounter lets two tests demand that Run
 * never touches the heap.
 */
#include "sim/simulation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "measure/allocation_counter.h"

namespace {

using ::testing::HasSubstr;

constexpr const char* kPadMap = "1,2,4,8,16,32,64,128,256,512\r\n";

// Sets only the tick count, leaving checking, hashing, fields and the bot at their defaults.
SimOptions Options(int64_t ticks) {
  SimOptions options;
  options.ticks = ticks;
  return options;
}

ScriptStep Hold(int64_t ticks, std::initializer_list<Control> controls, uint32_t pad = 0) {
  // The held bits start empty and the pad word is stored as given.
  ScriptStep step{ticks, {0, pad}};
  for (const Control control : controls) step.controls.Hold(control);
  return step;
}

// A world made wrong before the first tick stands for a fault of the game:
// --check must stop at it, and only --check.
TEST(Simulation, CheckStopsAtTheFirstBrokenInvariant) {
  const struct {
    void (*breakWorld)(WorldState&);
    const char* message;
  } cases[] = {
      {[](WorldState& w) { w.health = 801; }, "tick 1: broken invariant: health is at most 800"},
      {[](WorldState& w) { w.blobX = 801; }, "tick 1: broken invariant: the blob's centre lies within 0..800 by 0..600"},
      {[](WorldState& w) { w.blobY = -1; },
       "tick 1: broken invariant: the blob's centre lies within 0..800 by 0..600"},
  };
  for (const auto& broken : cases) {
    for (const bool check : {true, false}) {
      SimOptions options = Options(3);
      options.check = check;
      std::ostringstream out, errors;
      Simulation simulation(options, Script{}, kPadMap, out);
      ASSERT_EQ(simulation.Start(errors), 0);
      // The world is broken after Start and before the first tick, so the fault is already there
      // at tick 1.
      broken.breakWorld(simulation.game().world);
      EXPECT_EQ(simulation.Run(errors), check ? 1 : 0) << broken.message;
      EXPECT_EQ(errors.str(), check ? std::string(broken.message) + "\n" : "");
    }
  }
}

// An outline point pushed far out puts its screen position past 16 bits.
TEST(Simulation, ARangeErrorOfTheGameStopsTheRunNamingTheTick) {
  std::ostringstream out, errors;
  Simulation simulation(Options(3), Script{}, kPadMap, out);
  ASSERT_EQ(simulation.Start(errors), 0);
  // Playing is set so the outline with its far-out point is used during the tick.
  simulation.game().world.playing = true;
  simulation.game().world.ringRadius[0] = 32767;
  simulation.game().world.blobX = 400;
  EXPECT_EQ(simulation.Run(errors), 1);
  EXPECT_THAT(errors.str(), ::testing::StartsWith("tick 1: 16-bit range error: "));
}

TEST(Simulation, HoldsEachLinesControlsForItsTicksThenNothing) {
  SimOptions options = Options(6);
  options.fields = {FindWorldField("directionHeld")};
  std::ostringstream out, errors;
  // Pad buttons 3 and 7 are right and left in the straight map.
  Simulation simulation(options, {Hold(1, {Control::Start}), Hold(2, {}, 4), Hold(0, {}, 99), Hold(1, {}, 64)}, kPadMap,
                        out);
  ASSERT_EQ(simulation.Start(errors), 0);
  ASSERT_EQ(simulation.Run(errors), 0) << errors.str();
  std::vector<std::string> held;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    // 16 is the length of `"directionHeld":`, so `at` points at the array's opening bracket.
    const std::size_t at = line.find("\"directionHeld\":") + 16;
    held.push_back(line.substr(at, line.find(']', at) + 1 - at));
  }
  // Entries 2 and 6 of the eight-entry array mark right and left, with -1 as held.
  const std::string none = "[0,0,0,0,0,0,0,0]", right = "[0,0,-1,0,0,0,0,0]", left = "[0,0,0,0,0,0,-1,0]";
  EXPECT_EQ(held, (std::vector<std::string>{none, right, right, left, none, none}));
}

TEST(Simulation, EscapeShutsTheGameDown) {
  std::ostringstream out, errors;
  // Three quiet ticks come before Quit, and the run still returns 0 with 100 ticks asked for.
  Simulation simulation(Options(100), {Hold(3, {}), Hold(1, {Control::Quit})}, kPadMap, out);
  ASSERT_EQ(simulation.Start(errors), 0);
  EXPECT_EQ(simulation.Run(errors), 0);
  const HeadlessGame& game = simulation.game();
  EXPECT_TRUE(game.window.closed);
  // The shut-down gives the display its saved size back.
  ASSERT_FALSE(game.display.requests.empty());
  EXPECT_EQ(game.display.requests.back().width, game.display.size.width);
  EXPECT_EQ(game.display.requests.back().height, game.display.size.height);
}

// Soak runs go on for millions of ticks: with nothing printed but hashes, a
// tick of play must not touch the heap.
TEST(Simulation, PlaysWithoutAllocatingWhenNothingIsDrawnOrListed) {
  // A negative count means allocations are not being counted in this build.
  if (HeapAllocations() < 0) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
  SimOptions options = Options(3000);
  options.check = true;
  options.stateHash = true;
  std::ostringstream out, errors;
  // The script starts play, walks each direction, holds pad word 5, then presses Start again, so
  // more than one screen's code runs during the soak.
  const Script script = {Hold(1, {Control::Start}),  Hold(60, {Control::Right}), Hold(40, {Control::UpRight, Control::DownRight}),
                         Hold(60, {Control::Down}), Hold(40, {Control::DownLeft, Control::UpLeft}), Hold(60, {Control::Up}),
                         Hold(40, {}, 4 + 1),      Hold(1, {Control::Start})};
  Simulation simulation(options, script, kPadMap, out);
  ASSERT_EQ(simulation.Start(errors), 0);
  // 3000 * 32 spaces, room for 3000 hash lines of up to 32 bytes each, are written before
  // counting. Hash lines then overwrite them from position 0, so the string never grows during
  // Run.
  out.str(std::string(3000 * 32, ' '));  // room for every hash line before counting
  out.seekp(0);
  const long before = HeapAllocations();
  EXPECT_EQ(simulation.Run(errors), 0) << errors.str();
  EXPECT_EQ(HeapAllocations() - before, 0);
}

TEST(Simulation, TheBotPlaysWithoutAllocatingEither) {
  if (HeapAllocations() < 0) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
  SimOptions options = Options(800);
  options.bot = true;
  options.check = true;
  std::ostringstream out, errors;
  Simulation simulation(options, Script{}, kPadMap, out);
  ASSERT_EQ(simulation.Start(errors), 0);
  // The bot's closing message is written over these 256 spaces, so the error stream needs no
  // allocation either.
  errors.str(std::string(256, ' '));  // room for the bot's last word
  errors.seekp(0);
  const long before = HeapAllocations();
  EXPECT_EQ(simulation.Run(errors), 0) << errors.str();
  EXPECT_EQ(HeapAllocations() - before, 0);
  // Reaching level 2 shows the bot really played rather than idling for 800 ticks.
  EXPECT_GT(simulation.game().world.level, 1) << "the bot finished no level in 800 ticks";
}

}  // namespace
