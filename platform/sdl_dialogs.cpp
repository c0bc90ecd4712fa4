#include "platform/sdl_dialogs.h"

#include <SDL.h>

#include "platform/ending_signals.h"
#include "platform/open_box.h"

void SdlDialogs::Show(const std::string& title, const std::string& text) {
  constexpr Uint32 kBoth = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  const SDL_MessageBoxButtonData okButton[] = {{kBoth, 0, "OK"}};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               parent_,
                               title.c_str(),
                               text.c_str(),
                               1,
                               okButton,
                               nullptr};
  // A signal that ends the game ends the box too, or keeps it from showing: the
  // box counts as open before the check, so a signal at any moment is either
  // seen here or ends the box's child.
  const OpenBox openBox;
  int pressed = -1;
  if (EndingSignal() != 0) return;
  SDL_ShowMessageBox(&box, &pressed);
}
