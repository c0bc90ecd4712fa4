#pragma once
// Benchmarks that present into a real window need an X display; without one
// they skip with the reason rather than fail.
#include <benchmark/benchmark.h>

#include <exception>
#include <optional>
#include <string>

#include "platform/sdl_session.h"

// Starts `session`; false (and the benchmark skipped) when there is no display.
inline bool OpenDisplayOrSkip(benchmark::State& state, std::optional<SdlSession>& session) {
  try {
    session.emplace();
    return true;
  } catch (const std::exception& error) {
    state.SkipWithError((std::string("no display to present to: ") + error.what()).c_str());
    return false;
  }
}
