#include "game/shell/game.h"

#include <string>

#include "game/world/field.h"

// In the order the game asked: the sounds as they fell in the tick, then the
// music and the display, then the window.
void Game::CarryOut(const GameEvents& events) {
  for (const SoundEffect effect : events.Sounds()) sounds_.Play(effect);
  if (events.startMusic) music_.Play(kMusicRepeats);
  if (events.displayMode) SetDisplayMode(*events.displayMode);
  if (events.quit) window_.Close();
}

// A display that cannot show the field at its size gets the picture scaled to
// the size it keeps; the box says so before the game goes on.
void Game::SetDisplayMode(DisplaySize size) {
  if (display_.SetMode(size.width, size.height) == ModeChange::Applied) return;
  constexpr const char* kRefused = "Program could not change resolution.";
  if (size.width != kFieldWidth || size.height != kFieldHeight) {
    dialogs_.Show("Error", kRefused);
    return;
  }
  dialogs_.Show("Error", std::string(kRefused) + "\nThe game now plays scaled to the screen.");
  window_.ScaleToScreen();
}
