#include "game/render/draw_frame.h"

void DrawFrame(const GameState& state, FrameContent frame, const ScreenPictures& pictures, Canvas& canvas) {
  canvas.Clear(ScreenPicture(pictures, frame.picture));
  if (!frame.playField) return;
  DrawOrganisms(state.world, canvas);
  DrawSwallowedOrganisms(state.world, canvas);
  DrawBlob(state.world, canvas);
  DrawHealthBar(state.world, canvas);
}
