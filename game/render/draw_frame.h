#pragma once
#include "game/render/canvas.h"
#include "game/render/key_caps.h"
#include "game/render/screen_pictures.h"
#include "game/rules/game_state.h"
#include "game/rules/step.h"

// How the frames are drawn for this player: their display preference and
// their keyboard, kept by the shell, never part of the game's state or its rules.
struct DrawOptions {
  bool marks = false;  // each organism carries the mark of its kind
  // What the player's layout types on the letter block's keys, which the
  // how-to-play screen's caps show; US letters where nobody has read the layout.
  KeyLetters keyLetters = kUsKeyLetters;
};

// Draws a tick's frame from the game state alone: the screen's picture with,
// on the how-to-play screen, the player's letters on the letter block's caps
// and, when a level was in play, bottom to top the organisms, the swallowed
// ones, the blob and the health bar.
void DrawFrame(const GameState& state, FrameContent frame, const ScreenPictures& pictures, Canvas& canvas,
               DrawOptions options = {});

// The layers of the play field, each drawn from the world as the tick left it.
void DrawOrganisms(const WorldState& world, Canvas& canvas, DrawOptions options = {});
void DrawSwallowedOrganisms(const WorldState& world, Canvas& canvas, DrawOptions options = {});
void DrawBlob(const WorldState& world, Canvas& canvas);
void DrawHealthBar(const WorldState& world, Canvas& canvas);

// Letters the how-to-play picture's blank letter block with the glyphs of
// `letters` from the glyph sheet, each on a cap's face idle or lit as the
// picture's cap is.
void DrawKeyLetters(const KeyLetters& letters, const Picture& glyphs, Canvas& canvas);

// The sign of a paused game, over the middle of whatever the canvas shows: the
// word PAUSED on a dark plate, its letters stroked as the blob's outline is.
void DrawPausedSign(Canvas& canvas);

// The mark of an organism's kind (game/render/organism_marks.h) over a ball
// whose core, `core` pixels wide, is painted `coreColour`; nothing for a black
// organism or a core too small to show one.
void DrawOrganismMark(Canvas& canvas, int16_t kind, int16_t x, int16_t y, int16_t core, Color coreColour);
