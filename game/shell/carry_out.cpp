#include "game/shell/game.h"

// In the order the game asked: the sounds as they fell in the tick, then the
// music and the display, then the window.
void Game::CarryOut(const GameEvents& events) {
  for (const SoundEffect effect : events.Sounds()) sounds_.Play(effect);
  if (events.startMusic) music_.Play(kMusicRepeats);
  if (events.displayMode) SetDisplayMode(*events.displayMode);
  if (events.quit) window_.Close();
}

void Game::SetDisplayMode(DisplaySize size) {
  if (display_.SetMode(size.width, size.height) == ModeChange::Refused) {
    dialogs_.Show("Error", "Program could not change resolution.");
  }
}
