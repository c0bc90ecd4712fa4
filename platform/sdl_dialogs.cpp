#include "platform/sdl_dialogs.h"

#include <SDL.h>

#include "platform/ending_signals.h"
#include "platform/open_box.h"

namespace {

// X11 message boxes break lines at LF and would draw a CR as a stray glyph.
std::string WithUnixLineBreaks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

}  // namespace

DialogAnswer SdlDialogs::Show(const std::string& title, const std::string& text, DialogButtons buttons) {
  constexpr Uint32 kBoth = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  const SDL_MessageBoxButtonData okButton[] = {{kBoth, static_cast<int>(DialogAnswer::Ok), "OK"}};
  // Laid out left to right (SDL's default on X11 is the reverse), so Yes comes first.
  const SDL_MessageBoxButtonData yesNoButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(DialogAnswer::Yes), "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(DialogAnswer::No), "No"}};
  const bool yesNo = buttons == DialogButtons::YesNo;
  const std::string message = WithUnixLineBreaks(text);
  const SDL_MessageBoxData box{static_cast<Uint32>((yesNo ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR) |
                                                   SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT),
                               parent_,
                               title.c_str(),
                               message.c_str(),
                               yesNo ? 2 : 1,
                               yesNo ? yesNoButtons : okButton,
                               nullptr};
  // A signal that ends the game ends the box too, or keeps it from showing: the
  // box counts as open before the check, so a signal at any moment is either
  // seen here or ends the box's child.
  const OpenBox openBox;
  int pressed = -1;
  if (EndingSignal() != 0 || SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) {
    return yesNo ? DialogAnswer::No : DialogAnswer::Ok;
  }
  return static_cast<DialogAnswer>(pressed);
}
