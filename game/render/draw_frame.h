#pragma once
#include "game/render/canvas.h"
#include "game/render/screen_pictures.h"
#include "game/rules/game_state.h"
#include "game/rules/step.h"

// Draws a tick's frame from the game state alone: the screen's picture and,
// when a level was in play, bottom to top the organisms, the swallowed ones,
// the blob and the health bar.
void DrawFrame(const GameState& state, FrameContent frame, const ScreenPictures& pictures, Canvas& canvas);

// The layers of the play field, each drawn from the world as the tick left it.
void DrawOrganisms(const WorldState& world, Canvas& canvas);
void DrawSwallowedOrganisms(const WorldState& world, Canvas& canvas);
void DrawBlob(const WorldState& world, Canvas& canvas);
void DrawHealthBar(const WorldState& world, Canvas& canvas);
