#include "platform/sdl_keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The keyboard fed key events as the main loop feeds it, on SDL's dummy video
// driver, where no key is held: what it reports down it has from the events.
class SdlKeyboardEvents : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  static void TearDownTestSuite() { SDL_Quit(); }
  void TearDown() override { SDL_SetModState(KMOD_NONE); }

  void Feed(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    keyboard.HandleEvent(event);
  }

  // A press and its release, both before the next tick.
  void Tap(SDL_Scancode scancode) {
    Feed(SDL_KEYDOWN, scancode);
    Feed(SDL_KEYUP, scancode);
  }

  // The game's keys that read as down.
  std::vector<Key> Down() const {
    std::vector<Key> down;
    for (int k = 0; k < kKeyCount; ++k) {
      if (keyboard.IsDown(static_cast<Key>(k))) down.push_back(static_cast<Key>(k));
    }
    return down;
  }

  SdlKeyboard keyboard;
};

TEST_F(SdlKeyboardEvents, LettersAndArrowsCountWithOrWithoutNumLockAndTheNumberPadOnlyWithIt) {
  struct Case {
    SDL_Scancode scancode;
    Key key;
    bool withoutNumLock;
  };
  const Case cases[] = {
      {SDL_SCANCODE_Q, Key::Q, true},
      {SDL_SCANCODE_W, Key::W, true},
      {SDL_SCANCODE_E, Key::E, true},
      {SDL_SCANCODE_A, Key::A, true},
      {SDL_SCANCODE_D, Key::D, true},
      {SDL_SCANCODE_Z, Key::Z, true},
      {SDL_SCANCODE_X, Key::X, true},
      {SDL_SCANCODE_C, Key::C, true},
      {SDL_SCANCODE_UP, Key::Up, true},
      {SDL_SCANCODE_DOWN, Key::Down, true},
      {SDL_SCANCODE_LEFT, Key::Left, true},
      {SDL_SCANCODE_RIGHT, Key::Right, true},
      {SDL_SCANCODE_KP_6, Key::Numpad6, false},
      {SDL_SCANCODE_KP_7, Key::Numpad7, false},
      {SDL_SCANCODE_KP_ENTER, Key::Enter, true},
  };
  for (const bool numLock : {true, false}) {
    SDL_SetModState(numLock ? KMOD_NUM : KMOD_NONE);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << SDL_GetScancodeName(c.scancode) << (numLock ? ", Num Lock on" : ""));
      Feed(SDL_KEYDOWN, c.scancode);
      EXPECT_EQ(Down(), numLock || c.withoutNumLock ? std::vector<Key>{c.key} : std::vector<Key>{});
      keyboard.TickSeen();
    }
  }
}

TEST_F(SdlKeyboardEvents, ATapBetweenTwoTicksIsDownForTheNextTickOnly) {
  SDL_SetModState(KMOD_NUM);
  Tap(SDL_SCANCODE_D);
  Tap(SDL_SCANCODE_KP_3);
  Tap(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(Down(), (std::vector<Key>{Key::Escape, Key::Numpad3, Key::D}));
  keyboard.TickSeen();
  EXPECT_EQ(Down(), std::vector<Key>{});
  Tap(SDL_SCANCODE_D);
  EXPECT_EQ(Down(), std::vector<Key>{Key::D});
}

}  // namespace
