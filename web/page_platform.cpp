/*
 * Passes each platform call to a page import; PageWindow converts the canvas's 0x00RRGGBB pixels
 * to RGBA bytes before presenting.
 */
#include "web/page_platform.h"

#include "web/page_imports.h"

// Both buffers are sized once from the canvas at construction.
PageWindow::PageWindow(const RasterCanvas& canvas, bool shows)
    : canvas_(canvas),
      shows_(shows),
      shown_(canvas.width() * canvas.height()),
      rgba_(static_cast<size_t>(canvas.width()) * canvas.height() * 4) {}

void PageWindow::PresentCanvas() {
  // Nothing is converted or sent when not showing or when shown_.Replace returns false.
  if (!shows_ || !shown_.Replace(canvas_.pixels())) return;
  const uint32_t* pixel = canvas_.pixels();
  for (size_t at = 0; at < rgba_.size(); at += 4, ++pixel) {
    // 0x00112233 becomes bytes 0x11, 0x22, 0x33, 0xFF.
    rgba_[at] = static_cast<uint8_t>(*pixel >> 16);
    rgba_[at + 1] = static_cast<uint8_t>(*pixel >> 8);
    rgba_[at + 2] = static_cast<uint8_t>(*pixel);
    rgba_[at + 3] = 0xFF;
  }
  PagePresent(rgba_.data(), canvas_.width(), canvas_.height());
}

void PageSoundEffects::Play(SoundEffect effect) { PagePlaySound(static_cast<int>(effect)); }

void PageMusic::Play(int times) { PagePlayMusic(times); }

void PageDialogs::Show(const std::string& title, const std::string& text) {
  PageShowMessage(title.data(), title.size(), text.data(), text.size());
}
