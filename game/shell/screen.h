#pragma once
#include <cstdint>

#include "game/shell/platform_interfaces.h"

// The screen shown: which of the six screen pictures is the canvas's
// background. None only before start-up shows the title.
enum class Screen : int16_t { None, Title, HowToPlay, Play, LevelComplete, YouWin, GameOver };

// The picture of a screen; null for None.
const Picture* ScreenPicture(const ScreenPictures& pictures, Screen screen);

// The screen's short name, for reports ("title", "play", ...).
const char* ScreenName(Screen screen);
