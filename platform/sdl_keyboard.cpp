#include "platform/sdl_keyboard.h"

#include <SDL.h>

#include <array>

namespace {

// The physical keys behind each of the game's keys, in the order of enum Key.
struct KeyScancodes {
  SDL_Scancode first;
  SDL_Scancode second;
  bool numLockOnly;  // number-pad keys steer only while Num Lock is on
};

constexpr std::array<KeyScancodes, kKeyCount> kKeys = {{
    {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, false},  // Enter
    {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, false},    // Shift
    {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, false},    // Escape
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_1, true},
    {SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_2, true},
    {SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_3, true},
    {SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_4, true},
    {SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_6, true},
    {SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_7, true},
    {SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_8, true},
    {SDL_SCANCODE_KP_9, SDL_SCANCODE_KP_9, true},
    // Scancodes name places on the keyboard, so these are the same keys on
    // AZERTY and QWERTZ keyboards.
    {SDL_SCANCODE_Q, SDL_SCANCODE_Q, false},
    {SDL_SCANCODE_W, SDL_SCANCODE_W, false},
    {SDL_SCANCODE_E, SDL_SCANCODE_E, false},
    {SDL_SCANCODE_A, SDL_SCANCODE_A, false},
    {SDL_SCANCODE_D, SDL_SCANCODE_D, false},
    {SDL_SCANCODE_Z, SDL_SCANCODE_Z, false},
    {SDL_SCANCODE_X, SDL_SCANCODE_X, false},
    {SDL_SCANCODE_C, SDL_SCANCODE_C, false},
    {SDL_SCANCODE_UP, SDL_SCANCODE_UP, false},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, false},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT, false},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, false},
}};

}  // namespace

void SdlKeyboard::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return;
  const SDL_Scancode scancode = event.key.keysym.scancode;
  for (int k = 0; k < kKeyCount; ++k) {
    if (kKeys[k].first == scancode || kKeys[k].second == scancode) pressed_[k] = true;
  }
}

bool SdlKeyboard::IsDown(Key key) const {
  const size_t k = static_cast<size_t>(key);
  const KeyScancodes& codes = kKeys[k];
  // SDL reports the number-pad scancodes with Num Lock off too, so it is read apart.
  if (codes.numLockOnly && (SDL_GetModState() & KMOD_NUM) == 0) return false;
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  return pressed_[k] || state[codes.first] != 0 || state[codes.second] != 0;
}
