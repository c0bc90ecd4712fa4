#include "platform/sdl_pad_poll.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// A dance pad plugged in and out through SDL's virtual joystick, read through
// the real polling path.
class VirtualPad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void TearDown() override { Unplug(); }

  void PlugIn() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_DANCE_PAD, 0, 16, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    device_ = SDL_JoystickOpen(index);
    ASSERT_NE(device_, nullptr) << SDL_GetError();
    PumpInto(pad);
  }

  void Unplug() {
    if (device_ == nullptr) return;
    const int index = DeviceIndex();
    SDL_JoystickClose(device_);
    device_ = nullptr;
    SDL_JoystickDetachVirtual(index);
    PumpInto(pad);
  }

  void Hold(int button, bool down) {
    SDL_JoystickSetVirtualButton(device_, button - 1, down ? SDL_PRESSED : SDL_RELEASED);
    PumpInto(pad);
  }

  uint32_t Buttons() {
    JoystickPollRecord record{};
    record.dwButtons = 0xDEAD;
    pad.Poll(record);
    return record.dwButtons;
  }

  static void PumpInto(SdlPadPoll& poll) {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) poll.HandleEvent(event);
  }

  int DeviceIndex() const {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(device_)) return i;
    }
    return -1;
  }

  SdlPadPoll pad;
  SDL_Joystick* device_ = nullptr;
};

TEST_F(VirtualPad, ButtonNIsBitNMinusOne) {
  PlugIn();
  EXPECT_EQ(Buttons(), 0u);
  const struct {
    int button;
    uint32_t bit;
  } cases[] = {{1, 1u << 0}, {2, 1u << 1}, {15, 1u << 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Hold(c.button, true);
    EXPECT_EQ(Buttons(), c.bit);
    Hold(c.button, false);
  }
  Hold(1, true);
  Hold(15, true);
  EXPECT_EQ(Buttons(), 1u | (1u << 14));
}

TEST_F(VirtualPad, AnUnpluggedPadReadsNothingAndIsSeenAgainWhenPluggedBackIn) {
  EXPECT_EQ(Buttons(), 0u);  // none yet
  PlugIn();
  Hold(2, true);
  ASSERT_EQ(Buttons(), 2u);
  Unplug();  // pulled out with the button held: no stuck button
  EXPECT_EQ(Buttons(), 0u);
  PlugIn();
  Hold(3, true);
  EXPECT_EQ(Buttons(), 4u);
}

TEST_F(VirtualPad, APadPluggedInBeforeTheGameStartsIsOpenedAtOnce) {
  PlugIn();
  SdlPadPoll late;
  Hold(4, true);
  PumpInto(late);
  JoystickPollRecord record{};
  late.Poll(record);
  EXPECT_EQ(record.dwButtons, 8u);
}

}  // namespace
