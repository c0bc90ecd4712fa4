#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/picture_files.h"
#include "platform/raster_canvas.h"

// Draws the run on the game's own raster canvas with the real screen pictures,
// and writes every K-th tick's canvas as <folder>/frame-NNNNNN.png.
class FrameWriter {
 public:
  // Loads the pictures from <dataFolder>/pictures and makes the folder; throws
  // UsageError when either fails.
  FrameWriter(const std::string& folder, int64_t every, const std::string& dataFolder);

  Canvas& canvas() { return canvas_; }
  const ScreenPictures& pictures() const { return pictures_->screens; }

  // Writes the canvas when `tick` is a multiple of K: whole under a new name in
  // the folder, then renamed over the frame's own (a link planted there is
  // replaced, never written through). Throws std::runtime_error "cannot write
  // FILE: REASON" when it cannot, no part of the frame left behind.
  void AfterTick(int64_t tick);

 private:
  std::string folder_;
  int64_t every_;
  std::string png_;  // the frame's bytes, reused for every frame
  std::unique_ptr<ScreenPictureSet> pictures_;
  RasterCanvas canvas_;
};

// The game's pictures and sounds as the running simulator finds them, beside it
// or installed; throws UsageError naming the problem when they cannot be found.
std::string RunningDataFolder();
