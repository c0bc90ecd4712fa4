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

constexpr std::array<KeyScancodes, 11> kKeys = {{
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
}};

}  // namespace

bool SdlKeyboard::IsDown(Key key) const {
  const KeyScancodes& codes = kKeys[static_cast<size_t>(key)];
  // SDL reports the number-pad scancodes with Num Lock off too, so it is read apart.
  if (codes.numLockOnly && (SDL_GetModState() & KMOD_NUM) == 0) return false;
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  return state[codes.first] != 0 || state[codes.second] != 0;
}
