#pragma once
#include <cstdint>

// The screen shown, whose picture is every frame's background. None only
// before start-up shows the title.
enum class Screen : int16_t { None, Title, HowToPlay, Play, LevelComplete, YouWin, GameOver };

// The screen's short name, for reports ("title", "play", ...).
const char* ScreenName(Screen screen);
