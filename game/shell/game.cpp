/*
 * Runs the game on the machine. Start places the window and carries out what the game's start-up
 * asks. Each Tick steps the state, draws the frame unless there is no canvas, carries out the
 * tick's events and presents. End gives the display back.
 */
#include "game/shell/game.h"

#include "game/render/draw_frame.h"
#include "game/world/field.h"

Game::Game(const Platform& platform)
    : canvas_(platform.canvas),
      pictures_(platform.pictures),
      window_(platform.window),
      sounds_(platform.sounds),
      music_(platform.music),
      display_(platform.display),
      dialogs_(platform.dialogs),
      seeds_(platform.seeds),
      padMap_(platform.padMap),
      errors_(platform.errors),
      padShape_(platform.pad) {}

void Game::Start() {
  window_.MoveAndSize(0, 0, kFieldWidth, kFieldHeight);
  CarryOut(StartGame(state, display_.CurrentSize(), seeds_));
  LoadPadButtonMap();
}

void Game::Tick(const Controls& controls) {
  const TickResult tick = StepGame(state, controls, seeds_);
  if (canvas_ != nullptr) DrawFrame(state, tick.frame, pictures_, *canvas_, drawing);
  CarryOut(tick.events);
  window_.PresentCanvas();
}

void Game::ShowPaused() {
  if (canvas_ != nullptr) DrawPausedSign(*canvas_);
  window_.PresentCanvas();
}

void Game::End() { CarryOut(EndGame(state)); }
