#include "headless/headless_canvas.h"

void RecordingCanvas::Clear(const Picture* picture) {
  ++clearCount;
  background = picture;
  ops.clear();
}

void RecordingCanvas::SetPenColor(Color color) { ops.push_back({CanvasOp::Kind::PenColor, color}); }

void RecordingCanvas::SetPenWidth(int16_t width) { ops.push_back({CanvasOp::Kind::PenWidth, {}, width}); }

void RecordingCanvas::Plot(float x, float y) { ops.push_back({CanvasOp::Kind::Plot, {}, 0, x, y, x, y}); }

void RecordingCanvas::Line(float x1, float y1, float x2, float y2) {
  ops.push_back({CanvasOp::Kind::Line, {}, 0, x1, y1, x2, y2});
}

BlankPictures::BlankPictures() {
  const char* names[6] = {"title", "playfield", "gameover", "youwin", "levelcomplete", "howtoplay"};
  for (int i = 0; i < 6; ++i) pictures_[i].name = names[i];
  screens_ = {&pictures_[0], &pictures_[1], &pictures_[2], &pictures_[3], &pictures_[4], &pictures_[5]};
}
