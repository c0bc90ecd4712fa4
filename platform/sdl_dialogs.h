#pragma once
#include "game/shell/platform_interfaces.h"

struct SDL_Window;

// Modal message boxes through SDL; Return and Escape close them. They need no
// game window. A signal that ends the
// game closes the box (or keeps it from showing) as Escape would.
class SdlDialogs : public Dialogs {
 public:
  explicit SdlDialogs(SDL_Window* parent = nullptr) : parent_(parent) {}
  // When no box can be shown, Show returns at once.
  void Show(const std::string& title, const std::string& text) override;

 private:
  SDL_Window* parent_;
};
