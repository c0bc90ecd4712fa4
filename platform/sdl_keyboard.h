#pragma once
#include "game/shell/platform_interfaces.h"

// The keyboard as SDL last saw it; up to date once the tick's events are pumped.
class SdlKeyboard : public Keyboard {
 public:
  bool IsDown(Key key) const override;
};
