/*
 * RecordingCanvas turns each drawing call into a CanvasOp appended to ops, and Clear starts a new
 * list. BlankPictures gives each named screen, and the key glyphs, an empty Picture of its own,
 * and points a ScreenPictures table at them.
 */
#include "headless/headless_canvas.h"

void RecordingCanvas::Clear(const Picture* picture) {
  // Clear empties ops, so the list holds one frame's calls, while clearCount keeps counting
  // frames.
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

void RecordingCanvas::CopyPicture(const Picture& picture, PixelRect part, int x, int y) {
  const auto left = static_cast<float>(x), top = static_cast<float>(y);
  // A copy keeps its corner as floats in both point pairs and keeps the picture only by pointer.
  ops.push_back({CanvasOp::Kind::CopyPicture, {}, 0, left, top, left, top, &picture, part});
}

BlankPictures::BlankPictures() {
  for (int screen = 0; screen < kScreenCount; ++screen) {
    // A screen without a file keeps a null entry in byScreen.
    if (kScreenPictureFiles[screen] == nullptr) continue;
    pictures_[screen].name = kScreenPictureFiles[screen];
    screens_.byScreen[screen] = &pictures_[screen];
  }
  keyGlyphs_.name = kKeyGlyphsFile;
  screens_.keyGlyphs = &keyGlyphs_;
}
