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

  SdlKeyboard keyboard;
};

Controls Holding(std::initializer_list<Control> held) {
  Controls controls;
  for (const Control control : held) controls.Hold(control);
  return controls;
}

// Every key the game reads, and the control it holds: the number pad (only
// with Num Lock on), the letter block round S and the arrows (with Num Lock on
// or off), Enter and either Shift and Escape.
TEST_F(SdlKeyboardEvents, EachKeyHoldsItsControlTheNumberPadOnlyWithNumLock) {
  struct Case {
    SDL_Scancode scancode;
    Control control;
    bool withoutNumLock;
  };
  const Case cases[] = {
      {SDL_SCANCODE_KP_8, Control::Up, false},       {SDL_SCANCODE_KP_9, Control::UpRight, false},
      {SDL_SCANCODE_KP_6, Control::Right, false},    {SDL_SCANCODE_KP_3, Control::DownRight, false},
      {SDL_SCANCODE_KP_2, Control::Down, false},     {SDL_SCANCODE_KP_1, Control::DownLeft, false},
      {SDL_SCANCODE_KP_4, Control::Left, false},     {SDL_SCANCODE_KP_7, Control::UpLeft, false},
      {SDL_SCANCODE_W, Control::Up, true},           {SDL_SCANCODE_E, Control::UpRight, true},
      {SDL_SCANCODE_D, Control::Right, true},        {SDL_SCANCODE_C, Control::DownRight, true},
      {SDL_SCANCODE_X, Control::Down, true},         {SDL_SCANCODE_Z, Control::DownLeft, true},
      {SDL_SCANCODE_A, Control::Left, true},         {SDL_SCANCODE_Q, Control::UpLeft, true},
      {SDL_SCANCODE_UP, Control::Up, true},          {SDL_SCANCODE_RIGHT, Control::Right, true},
      {SDL_SCANCODE_DOWN, Control::Down, true},      {SDL_SCANCODE_LEFT, Control::Left, true},
      {SDL_SCANCODE_RETURN, Control::Start, true},   {SDL_SCANCODE_KP_ENTER, Control::Start, true},
      {SDL_SCANCODE_LSHIFT, Control::Select, true},  {SDL_SCANCODE_RSHIFT, Control::Select, true},
      {SDL_SCANCODE_ESCAPE, Control::Quit, true},
  };
  for (const bool numLock : {true, false}) {
    SDL_SetModState(numLock ? KMOD_NUM : KMOD_NONE);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << SDL_GetScancodeName(c.scancode) << (numLock ? ", Num Lock on" : ""));
      Feed(SDL_KEYDOWN, c.scancode);
      EXPECT_EQ(keyboard.Sample(), numLock || c.withoutNumLock ? Holding({c.control}) : Controls{});
    }
  }
}

TEST_F(SdlKeyboardEvents, ATapBetweenTwoSamplesIsHeldForTheNextSampleOnly) {
  SDL_SetModState(KMOD_NUM);
  Tap(SDL_SCANCODE_D);
  Tap(SDL_SCANCODE_KP_3);
  Tap(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(keyboard.Sample(), Holding({Control::Right, Control::DownRight, Control::Quit}));
  EXPECT_EQ(keyboard.Sample(), Controls{});
  Tap(SDL_SCANCODE_D);
  EXPECT_EQ(keyboard.Sample(), Holding({Control::Right}));
}

// K turns the marks over by the key's name: wherever the layout puts the key
// that types k; the key in K's place that types something else does nothing.
// It holds no control, and a held K's repeats count once.
TEST_F(SdlKeyboardEvents, KByItsNameTurnsTheMarksOverAndHoldsNoControl) {
  const auto press = [this](SDL_Scancode scancode, SDL_Keycode name, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = name;
    keyboard.HandleEvent(event);
  };
  const struct {
    const char* what;
    std::vector<std::pair<SDL_Scancode, SDL_Keycode>> presses;
    bool toggled;
  } kCases[] = {
      {"nothing", {}, false},
      {"K on QWERTY", {{SDL_SCANCODE_K, SDLK_k}}, true},
      {"k typed by another place (Dvorak's V key)", {{SDL_SCANCODE_V, SDLK_k}}, true},
      {"K's place typing t (Dvorak)", {{SDL_SCANCODE_K, SDLK_t}}, false},
      {"K twice between two ticks", {{SDL_SCANCODE_K, SDLK_k}, {SDL_SCANCODE_K, SDLK_k}}, false},
      {"K three times", {{SDL_SCANCODE_K, SDLK_k}, {SDL_SCANCODE_K, SDLK_k}, {SDL_SCANCODE_K, SDLK_k}}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    for (const auto& [scancode, name] : c.presses) press(scancode, name);
    EXPECT_EQ(keyboard.Sample(), Controls{});
    EXPECT_EQ(keyboard.TakeMarksToggle(), c.toggled);
    EXPECT_FALSE(keyboard.TakeMarksToggle()) << "taken once";
  }
  press(SDL_SCANCODE_K, SDLK_k);
  press(SDL_SCANCODE_K, SDLK_k, 1);
  press(SDL_SCANCODE_K, SDLK_k, 1);
  EXPECT_TRUE(keyboard.TakeMarksToggle()) << "a held K's repeats";
}

// The dummy driver keeps SDL's own US key map: the letter block's keys, in the
// order of the how-to-play screen's caps, type their US letters. A change of
// layout is noted once, and holds no control.
TEST_F(SdlKeyboardEvents, TheLetterBlocksLettersComeFromTheKeyMapAndALayoutChangeIsNotedOnce) {
  EXPECT_EQ(SdlKeyboard::LayoutLetters(), (KeyLetters{U'q', U'w', U'e', U'a', U'd', U'z', U'x', U'c'}));
  EXPECT_FALSE(keyboard.TakeLayoutChange());
  SDL_Event event{};
  event.type = SDL_KEYMAPCHANGED;
  keyboard.HandleEvent(event);
  EXPECT_EQ(keyboard.Sample(), Controls{});
  EXPECT_TRUE(keyboard.TakeLayoutChange());
  EXPECT_FALSE(keyboard.TakeLayoutChange()) << "taken once";
}

}  // namespace
