#include "headless/headless_game.h"

HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : seeds(options.firstSeed),
      padMap(options.padMapText, options.padMapSource),
      form(Platform{options.canvas ? *options.canvas : canvas, options.pictures ? *options.pictures : pictures.screens(),
                    window, pad, keyboard, sounds, music, display, dialogs, seeds, padMap, errors}),
      state(form.state),
      world(form.world) {}

void HeadlessGame::Start() {
  form.Load();
  form.Activate();
}

void HeadlessGame::Tick(int count) {
  for (int i = 0; i < count; ++i) form.TimerTick();
}
