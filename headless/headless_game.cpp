/*
 * Builds a Game on the in-memory platform members, using the caller's canvas, pictures or seed
 * source in place of its own when they are given.
 */
#include "headless/headless_game.h"

namespace {

// Without drawing the game gets no canvas at all; with it, a caller's canvas wins over the
// recording one.
Canvas* CanvasFor(const HeadlessOptions& options, RecordingCanvas& recording) {
  if (!options.draw) return nullptr;
  return options.canvas != nullptr ? options.canvas : &recording;
}

}  // namespace

// game_ is declared after every platform member it is handed, so they exist before it is made.
HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : seeds(options.firstSeed),
      padMap(options.padMapText, options.padMapSource),
      game_(Platform{CanvasFor(options, canvas), options.pictures ? *options.pictures : pictures.screens(), window,
                     sounds, music, display, dialogs, options.seedSource ? *options.seedSource : seeds, padMap,
                     errors}),
      state(game_.state),
      world(game_.state.world) {
  game_.drawing = options.drawing;
}

void HeadlessGame::Start() { game_.Start(); }

void HeadlessGame::Tick(int count) {
  for (int i = 0; i < count; ++i) game_.Tick(controls);
}

void HeadlessGame::StartPlay() {
  // Controls are cleared on both sides, so Start is held for exactly one tick.
  controls = {};
  controls.Hold(Control::Start);
  Tick();
  controls = {};
}
