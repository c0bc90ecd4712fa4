// One tick of the game at its busiest: level 8 with every organism slot full,
// four organisms being digested, an eat under way and every power running.
// Goals: the game alone under 20 us; with the clear and the drawing on the
// raster canvas at most 10 times a bare memcpy of the background, and with the
// organisms' marks at most 1.1 times that without them; with the
// present into a real window at most 4 ms (16% of the 25 ms tick) as a median;
// and no heap allocation in any playing tick (allocs_per_tick 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "measure/allocation_counter.h"
#include "platform/picture_files.h"
#include "platform/game_files.h"
#include "platform/program_folder.h"
#include "platform/raster_canvas.h"
#include "bench/display_session.h"
#include "bench/worst_case_frame.h"
#include "platform/sdl_window.h"
#include "headless/busiest_tick.h"
#include "headless/headless_game.h"

namespace {

// The game in play at its busiest, restored before every tick so that every
// tick measured is the same worst case.
class BusiestTick {
 public:
  // `drawn`: on the raster canvas with the real screen pictures (throws when
  // they cannot be loaded), with the organisms' marks when `marks`; otherwise
  // no frame is drawn.
  explicit BusiestTick(bool drawn, bool marks = false) {
    HeadlessOptions options;
    options.draw = drawn;
    options.drawing.marks = marks;
    if (drawn) {
      pictures_ = LoadScreenPictures(DataFolder(ProgramFolder()));
      options.canvas = &canvas_;
      options.pictures = &pictures_->screens;
    }
    game_ = std::make_unique<HeadlessGame>(options);
    MakeBusiest(*game_);
    busiest_ = game_->state;
  }

  // Back to the busiest snapshot, the sounds of the tick before forgotten.
  void Restore() {
    game_->state = busiest_;
    game_->sounds.played.clear();
  }
  void Tick() { game_->Tick(); }
  HeadlessGame& game() { return *game_; }
  RasterCanvas& canvas() { return canvas_; }

 private:
  std::unique_ptr<ScreenPictureSet> pictures_;
  RasterCanvas canvas_;
  std::unique_ptr<HeadlessGame> game_;
  GameState busiest_{};
};

// Runs `tick` once per iteration; reports the median tick and the heap
// allocations per tick beside Google Benchmark's mean.
template <typename Tick>
void RunTicks(benchmark::State& state, Tick tick) {
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(state.max_iterations));
  const long before = HeapAllocations();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    tick();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  const long allocations = HeapAllocations() - before;
  std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  if (before >= 0) {  // counted: not an AddressSanitizer build
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  }
}

// Builds the drawn busiest tick, or says why there is none.
std::optional<BusiestTick> DrawnTick(benchmark::State& state, bool marks = false) {
  try {
    return std::optional<BusiestTick>(std::in_place, true, marks);
  } catch (const std::exception& error) {
    state.SkipWithError((std::string("no screen pictures beside the program: ") + error.what()).c_str());
    return std::nullopt;
  }
}

// (1) The game's own work: controls, the eat, motion, the outline, the
// digest and the health bar, with no frame drawn.
void BM_GameTick(benchmark::State& state) {
  BusiestTick busiest(false);
  RunTicks(state, [&] {
    busiest.Restore();
    busiest.Tick();
  });
}
BENCHMARK(BM_GameTick)->Unit(benchmark::kMicrosecond);

// The floor of (2): one bare copy of the 800 x 600 background.
void BM_BackgroundMemcpy(benchmark::State& state) {
  const std::vector<uint32_t> background(800 * 600, 0x336699);
  std::vector<uint32_t> frame(background.size());
  for (auto _ : state) {
    std::memcpy(frame.data(), background.data(), background.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BackgroundMemcpy)->Unit(benchmark::kMicrosecond);

// The busiest tick drawn on the raster canvas, with or without the organisms' marks.
void RunDrawnTicks(benchmark::State& state, bool marks) {
  std::optional<BusiestTick> busiest = DrawnTick(state, marks);
  if (!busiest) return;
  RunTicks(state, [&] {
    busiest->Restore();
    busiest->Tick();
    benchmark::DoNotOptimize(busiest->canvas().pixels());
  });
}

// (2) The whole tick on the raster canvas: clear to the play field, then draw.
void BM_DrawnTick(benchmark::State& state) { RunDrawnTicks(state, false); }
BENCHMARK(BM_DrawnTick)->Unit(benchmark::kMicrosecond);

// (2) with every organism's mark: at most 1.1 times BM_DrawnTick.
void BM_DrawnTickWithMarks(benchmark::State& state) { RunDrawnTicks(state, true); }
BENCHMARK(BM_DrawnTickWithMarks)->Unit(benchmark::kMicrosecond);

// (3) The whole tick and its present into a real window (an X display is needed).
void BM_PresentedTick(benchmark::State& state) {
  std::optional<SdlSession> session;
  if (!OpenDisplayOrSkip(state, session)) return;
  std::optional<BusiestTick> busiest = DrawnTick(state);
  if (!busiest) return;
  SdlWindow window(busiest->canvas(), DataFolder(ProgramFolder()));
  window.MoveAndSize(0, 0, kFieldWidth, kFieldHeight);
  // The same busiest frame every time, but for its last pixel: each is shown.
  int64_t turn = 0;
  RunTicks(state, [&] {
    busiest->Restore();
    busiest->Tick();
    TurnLastPixel(busiest->canvas(), ++turn);
    window.PresentCanvas();
  });
}
BENCHMARK(BM_PresentedTick)->Unit(benchmark::kMicrosecond);

// (4) Playing ticks of every kind, drawn: crawls in all directions, eats with
// their swallows, contact with black organisms. The level starts again from
// the busiest state whenever play stops.
void BM_PlayingTicks(benchmark::State& state) {
  std::optional<BusiestTick> busiest = DrawnTick(state);
  if (!busiest) return;
  struct Hold {
    int ticks;
    int directionCount;
    std::array<int, 3> directions;  // move directions
  };
  static constexpr std::array<Hold, 10> kPlay = {{
      {20, 1, {2}},
      {6, 2, {1, 3}},
      {30, 0, {}},
      {20, 1, {4}},
      {6, 2, {3, 5}},
      {30, 0, {}},
      {15, 1, {7}},
      {15, 3, {6, 0, 2}},
      {6, 2, {7, 1}},
      {30, 1, {5}},
  }};
  HeadlessGame& game = busiest->game();
  std::size_t step = 0;
  int ticksLeft = kPlay[0].ticks;
  RunTicks(state, [&] {
    if (ticksLeft-- == 0) {
      step = (step + 1) % kPlay.size();
      ticksLeft = kPlay[step].ticks - 1;
    }
    game.controls = {};
    for (int d = 0; d < kPlay[step].directionCount; ++d) game.controls.Hold(DirectionControl(kPlay[step].directions[d]));
    if (!game.world.playing) busiest->Restore();
    busiest->Tick();
  });
}
BENCHMARK(BM_PlayingTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
