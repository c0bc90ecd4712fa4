#pragma once
#include <cstdint>
#include <vector>

// The frame on the screen, kept so that a frame equal to it need not be shown
// again: the still screens (the title, the instructions) then cost next to
// nothing. Forgotten whenever the window system may have lost the picture.
class ShownFrame {
 public:
  // For frames of `pixelCount` pixels.
  explicit ShownFrame(int pixelCount) : pixels_(pixelCount) {}

  // True when `pixels` differ from the frame on the screen, or none is known;
  // they are then kept as the frame on the screen.
  bool Replace(const uint32_t* pixels);
  // The screen's picture is unknown again: the next frame is shown whatever it is.
  void Forget() { known_ = false; }
  // Whether the screen still shows the frame last kept.
  bool Known() const { return known_; }

 private:
  std::vector<uint32_t> pixels_;
  bool known_ = false;
};
