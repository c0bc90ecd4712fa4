// The cost of one frame's pixels: the background copy every tick starts with
// (the floor), the busiest frame the game draws, and the copy into the window.
// Goal: the busiest frame costs at most 10 times the floor.
#include <benchmark/benchmark.h>

#include <optional>

#include "platform/cairo_canvas.h"
#include "platform/raster_canvas.h"
#include "bench/display_session.h"
#include "platform/sdl_window.h"
#include "bench/worst_case_frame.h"

namespace {

void BM_BackgroundCopy(benchmark::State& state) {
  const Picture texture = TexturedPicture();
  RasterCanvas canvas;
    for (auto _ : state) {
    canvas.Clear(&texture);
    benchmark::DoNotOptimize(canvas.pixels());
  }
}
BENCHMARK(BM_BackgroundCopy)->Unit(benchmark::kMicrosecond);

void BM_WorstCaseFrame(benchmark::State& state) {
  const Picture texture = TexturedPicture();
  RasterCanvas canvas;
    for (auto _ : state) {
    canvas.Clear(&texture);
    DrawWorstCaseFrame(canvas);
    benchmark::DoNotOptimize(canvas.pixels());
  }
}
BENCHMARK(BM_WorstCaseFrame)->Unit(benchmark::kMicrosecond);

// The same frame through cairo, for comparison only.
void BM_WorstCaseFrameCairo(benchmark::State& state) {
  const Picture texture = TexturedPicture();
  CairoCanvas canvas;
    for (auto _ : state) {
    canvas.Clear(&texture);
    DrawWorstCaseFrame(canvas);
  }
}
BENCHMARK(BM_WorstCaseFrameCairo)->Unit(benchmark::kMicrosecond);

void BM_PresentToWindow(benchmark::State& state) {
  std::optional<SdlSession> session;
  if (!OpenDisplayOrSkip(state, session)) return;
  const Picture texture = TexturedPicture();
  RasterCanvas canvas;
  canvas.Clear(&texture);
  DrawWorstCaseFrame(canvas);
  SdlWindow window(canvas, "/nonexistent-gelmora-folder");
  window.MoveAndSize(0, 0, kFieldWidth, kFieldHeight);
  for (auto _ : state) window.PresentCanvas();
}
BENCHMARK(BM_PresentToWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
