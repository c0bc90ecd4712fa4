/*
 * Draws one frame on a freshly cleared canvas in fixed layer order, each call painting over the
 * ones before; a screen without the play field stops after its picture.
 */
#include "game/render/draw_frame.h"

void DrawFrame(const GameState& state, FrameContent frame, const ScreenPictures& pictures, Canvas& canvas,
               DrawOptions options) {
  canvas.Clear(ScreenPicture(pictures, frame.picture));
  if (frame.picture == Screen::HowToPlay && pictures.keyGlyphs != nullptr) {
    DrawKeyLetters(options.keyLetters, *pictures.keyGlyphs, canvas);
  }
  if (!frame.playField) return;
  DrawOrganisms(state.world, canvas, options);
  DrawSwallowedOrganisms(state.world, canvas, options);
  DrawBlob(state.world, canvas);
  DrawHealthBar(state.world, canvas);
}
