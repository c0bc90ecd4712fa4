// The scaled present (--scaled) of the busiest frame on a 1920 x 1080 screen,
// beside its floor: the same renderer (the one the game picks) doing nothing
// but load the frame into an 800 x 600 texture and copy it over a window of the
// same size. Goal: at most 1.2 times the floor. The window shows only a frame
// that changes the screen, so the present is measured on two frames in turn
// that differ in their last pixel (TurnLastPixel). Both
// skip on a screen of another size; scripts/bench.sh runs them on a screen of
// their own (--benchmark_filter=Scaled).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "bench/display_session.h"
#include "bench/worst_case_frame.h"
#include "platform/bare_texture_copy.h"
#include "platform/raster_canvas.h"
#include "platform/sdl_display.h"
#include "platform/sdl_window.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

RasterCanvas BusiestFrame() {
  const Picture texture = TexturedPicture();
  RasterCanvas canvas;
  canvas.Clear(&texture);
  DrawWorstCaseFrame(canvas);
  return canvas;
}

// Over repetitions, the least disturbed by the rest of the machine: the X
// server and the renderer's threads share the cores with whatever else runs.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// False (and the benchmark skipped) unless the screen is 1920 x 1080.
bool OnTheScreenSize(benchmark::State& state, const SdlWindow& window) {
  const DisplaySize screen = SdlDesktopDisplay(window.handle()).CurrentSize();
  if (screen.width == kScreenWidth && screen.height == kScreenHeight) return true;
  state.SkipWithError(("measured on a 1920 x 1080 screen, this one is " + std::to_string(screen.width) + " x " +
                       std::to_string(screen.height))
                          .c_str());
  return false;
}

void BM_ScaledPresent(benchmark::State& state) {
  std::optional<SdlSession> session;
  if (!OpenDisplayOrSkip(state, session)) return;
  RasterCanvas canvas = BusiestFrame();
  SdlWindow window(canvas, "/nonexistent-gelmora-folder", WindowStyle::Scaled);
  if (!OnTheScreenSize(state, window)) return;
  state.SetLabel(std::string("renderer: ") + window.presenter());
  int64_t turn = 0;
  for (auto _ : state) {
    TurnLastPixel(canvas, ++turn);
    window.PresentCanvas();
  }
}
BENCHMARK(BM_ScaledPresent)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", Fastest);

void BM_ScaledBareTextureCopy(benchmark::State& state) {
  std::optional<SdlSession> session;
  if (!OpenDisplayOrSkip(state, session)) return;
  const RasterCanvas canvas = BusiestFrame();
  {
    const SdlWindow probe(canvas, "/nonexistent-gelmora-folder");
    if (!OnTheScreenSize(state, probe)) return;
  }
  BareTextureCopy copy(canvas.width(), canvas.height());
  state.SetLabel(std::string("renderer: ") + copy.rendererName());
  for (auto _ : state) copy.Present(canvas.pixels());
}
BENCHMARK(BM_ScaledBareTextureCopy)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", Fastest);

}  // namespace
