#include <algorithm>
#include <string>

#include "common/pad_button_map.h"
#include "game/shell/game.h"
#include "game/world/pad_map_fields.h"

namespace {

// Why the pad cannot hold the item, empty when it can: a hat or an axis the pad
// does not have, or one past those the game reads.
std::string MissingInput(const PadMapItem& item, PadShape pad) {
  switch (item.kind) {
    case PadMapItem::Kind::Buttons:
      return {};
    case PadMapItem::Kind::Hat:
      if (item.index < std::min(pad.hats, kPadHatsRead)) return {};
      return "hat " + std::to_string(item.index);
    case PadMapItem::Kind::Axis:
      if (item.index < std::min(pad.axes, kPadAxesRead)) return {};
      return "axis " + std::to_string(item.index);
  }
  return {};
}

}  // namespace

void Game::LoadPadButtonMap() {
  const PadButtonMapText file = padMap_.Read();
  const PadButtonMapResult result = ParsePadButtonMap(file);
  // Without a usable map the pad stays unassigned (every mask 0 matches
  // nothing) and the game is played with the keyboard.
  if (!result.map) errors_ << "Gelmora: " << result.error << "; the pad is not assigned, the keyboard works\n";
  const PadButtonMap map = result.map.value_or(PadButtonMap{});
  for (int i = 0; i < kPadButtonCount; ++i) {
    state.world.*kPadMapFields[i] = map.items[i];
    const std::string missing = MissingInput(map.items[i], padShape_);
    if (missing.empty()) continue;
    errors_ << "Gelmora: " << file.source << ": item " << i + 1 << " (" << kPadButtonNames[i] << ") names " << missing
            << ", which the pad does not have: it holds nothing\n";
  }
}
