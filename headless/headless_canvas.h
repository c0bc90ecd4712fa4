#pragma once
// Canvases and pictures for the game without a screen.
#include <array>
#include <cstdint>
#include <vector>

#include "game/render/canvas.h"
#include "game/render/key_caps.h"
#include "game/render/screen_pictures.h"

// One canvas call, as the drawing procedures made it.
struct CanvasOp {
  enum class Kind { PenColor, PenWidth, Plot, Line, CopyPicture };
  Kind kind;
  Color color{};
  int16_t width = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a copy's place in x1, y1
  const Picture* picture = nullptr;      // a copy's picture and its part
  PixelRect part{};
};

// Keeps every pen, plot, line and copy call since the last clear, and what it
// was cleared to.
class RecordingCanvas : public Canvas {
 public:
  std::vector<CanvasOp> ops;
  int clearCount = 0;
  const Picture* background = nullptr;  // of the last clear

  void Clear(const Picture* picture) override;
  void SetPenColor(Color color) override;
  void SetPenWidth(int16_t width) override;
  void Plot(float x, float y) override;
  void Line(float x1, float y1, float x2, float y2) override;
  void CopyPicture(const Picture& picture, PixelRect part, int x, int y) override;
};

// The six screen pictures and the key glyphs, distinct and named, with no pixels.
class BlankPictures {
 public:
  BlankPictures();
  BlankPictures(const BlankPictures&) = delete;
  BlankPictures& operator=(const BlankPictures&) = delete;
  const ScreenPictures& screens() const { return screens_; }

 private:
  std::array<Picture, kScreenCount> pictures_;
  Picture keyGlyphs_;
  ScreenPictures screens_{};
};
