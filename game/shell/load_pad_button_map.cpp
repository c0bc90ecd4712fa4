#include <array>

#include "common/pad_button_map.h"
#include "game/shell/game.h"

namespace {

// The map's fields in the order of the file's items.
constexpr std::array<int16_t WorldState::*, kPadButtonCount> kPadMapFields = {
    &WorldState::padUp,   &WorldState::padUpRight,  &WorldState::padRight, &WorldState::padDownRight,
    &WorldState::padDown, &WorldState::padDownLeft, &WorldState::padLeft,  &WorldState::padUpLeft,
    &WorldState::padSelect, &WorldState::padStart};

}  // namespace

void Game::LoadPadButtonMap() {
  const PadButtonMapResult result = ParsePadButtonMap(padMap_.Read());
  // Without a usable map the pad stays unassigned (every mask 0 matches
  // nothing) and the game is played with the keyboard.
  if (!result.map) errors_ << "Gelmora: " << result.error << "; the pad is not assigned, the keyboard works\n";
  const PadButtonMap map = result.map.value_or(PadButtonMap{});
  for (int i = 0; i < kPadButtonCount; ++i) state.world.*kPadMapFields[i] = map.masks[i];
}
