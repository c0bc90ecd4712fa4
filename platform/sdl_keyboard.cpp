#include "platform/sdl_keyboard.h"

#include <SDL.h>

#include <array>

namespace {

// The keys the game reads and the control each holds. Scancodes name places on
// the keyboard, so the letters are the same block of keys on AZERTY and QWERTZ
// keyboards; each letter sits round S as its number-pad key sits round 5.
struct KeyControl {
  SDL_Scancode scancode;
  Control control;
  bool numLockOnly;  // number-pad keys steer only while Num Lock is on
};

constexpr std::array<KeyControl, 25> kKeyControls = {{
    {SDL_SCANCODE_RETURN, Control::Start, false},
    {SDL_SCANCODE_KP_ENTER, Control::Start, false},
    {SDL_SCANCODE_LSHIFT, Control::Select, false},
    {SDL_SCANCODE_RSHIFT, Control::Select, false},
    {SDL_SCANCODE_ESCAPE, Control::Quit, false},
    {SDL_SCANCODE_KP_8, Control::Up, true},
    {SDL_SCANCODE_KP_9, Control::UpRight, true},
    {SDL_SCANCODE_KP_6, Control::Right, true},
    {SDL_SCANCODE_KP_3, Control::DownRight, true},
    {SDL_SCANCODE_KP_2, Control::Down, true},
    {SDL_SCANCODE_KP_1, Control::DownLeft, true},
    {SDL_SCANCODE_KP_4, Control::Left, true},
    {SDL_SCANCODE_KP_7, Control::UpLeft, true},
    {SDL_SCANCODE_W, Control::Up, false},
    {SDL_SCANCODE_E, Control::UpRight, false},
    {SDL_SCANCODE_D, Control::Right, false},
    {SDL_SCANCODE_C, Control::DownRight, false},
    {SDL_SCANCODE_X, Control::Down, false},
    {SDL_SCANCODE_Z, Control::DownLeft, false},
    {SDL_SCANCODE_A, Control::Left, false},
    {SDL_SCANCODE_Q, Control::UpLeft, false},
    {SDL_SCANCODE_UP, Control::Up, false},
    {SDL_SCANCODE_RIGHT, Control::Right, false},
    {SDL_SCANCODE_DOWN, Control::Down, false},
    {SDL_SCANCODE_LEFT, Control::Left, false},
}};

// The letter block's keys by place, in the order of kUsKeyLetters.
constexpr std::array<SDL_Scancode, kLetterKeyCount> kLetterKeys = {SDL_SCANCODE_Q, SDL_SCANCODE_W, SDL_SCANCODE_E,
                                                                   SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_Z,
                                                                   SDL_SCANCODE_X, SDL_SCANCODE_C};

}  // namespace

void SdlKeyboard::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_KEYMAPCHANGED) layoutChanged_ = true;
  if (event.type != SDL_KEYDOWN) return;
  // The keys that type k and m, wherever the layout puts them; a held key's repeats flip nothing.
  if (event.key.repeat == 0) {
    if (event.key.keysym.sym == SDLK_k) marksToggled_ = !marksToggled_;
    if (event.key.keysym.sym == SDLK_m) muteToggled_ = !muteToggled_;
  }
  for (size_t k = 0; k < kKeyControls.size(); ++k) {
    if (kKeyControls[k].scancode == event.key.keysym.scancode) pressed_ |= uint32_t{1} << k;
  }
}

Controls SdlKeyboard::Sample() {
  // SDL reports the number-pad scancodes with Num Lock off too, so it is read apart.
  const bool numLock = (SDL_GetModState() & KMOD_NUM) != 0;
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  Controls controls;
  for (size_t k = 0; k < kKeyControls.size(); ++k) {
    const KeyControl& key = kKeyControls[k];
    if (key.numLockOnly && !numLock) continue;
    if ((pressed_ >> k & 1) != 0 || state[key.scancode] != 0) controls.Hold(key.control);
  }
  pressed_ = 0;
  return controls;
}

KeyLetters SdlKeyboard::LayoutLetters() {
  KeyLetters letters{};
  for (int k = 0; k < kLetterKeyCount; ++k) {
    // A key that types a character has that character as its key code; the others carry the scancode mask.
    const SDL_Keycode key = SDL_GetKeyFromScancode(kLetterKeys[k]);
    if (key > 0 && (key & SDLK_SCANCODE_MASK) == 0) letters[k] = static_cast<char32_t>(key);
  }
  return letters;
}

bool SdlKeyboard::Take(bool& toggled) {
  const bool taken = toggled;
  toggled = false;
  return taken;
}
