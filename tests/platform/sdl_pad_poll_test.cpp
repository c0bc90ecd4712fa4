#include "platform/sdl_pad_poll.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/support/pad_inputs.h"


namespace {

// Dance pads plugged in and out through SDL's virtual joystick, read through
// the real polling path: buttons, hats and sticks by SdlPadPoll.
class VirtualPad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void TearDown() override {
    Unplug(other_);
    Unplug(device_);
  }

  void PlugIn() { device_ = Attach(); }
  void Unplug() { Unplug(device_); }
  // A second pad, plugged in after the first.
  void PlugInOther() { other_ = Attach(); }

  void Hold(int button, bool down) {
    SDL_JoystickSetVirtualButton(device_, button - 1, down ? SDL_PRESSED : SDL_RELEASED);
    PumpInto(pad);
  }

  void SetHat(SDL_Joystick* device, Uint8 position) {
    SDL_JoystickSetVirtualHat(device, 0, position);
    PumpInto(pad);
  }

  void SetAxis(SDL_Joystick* device, int axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(device, axis, value);
    PumpInto(pad);
  }

  uint32_t Buttons() { return pad.Poll().buttons; }

  static void PumpInto(SdlPadPoll& poll) {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) poll.HandleEvent(event);
  }

  SdlPadPoll pad;
  SDL_Joystick* device_ = nullptr;
  SDL_Joystick* other_ = nullptr;

 private:
  // Two sticks (four axes), sixteen buttons and a hat.
  SDL_Joystick* Attach() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_DANCE_PAD, 4, 16, 1);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* device = SDL_JoystickOpen(index);
    EXPECT_NE(device, nullptr) << SDL_GetError();
    PumpInto(pad);
    return device;
  }

  void Unplug(SDL_Joystick*& device) {
    if (device == nullptr) return;
    const int index = DeviceIndex(device);
    SDL_JoystickClose(device);
    device = nullptr;
    SDL_JoystickDetachVirtual(index);
    PumpInto(pad);
  }

  static int DeviceIndex(SDL_Joystick* device) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(device)) return i;
    }
    return -1;
  }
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

TEST_F(VirtualPad, AButtonTappedBetweenTwoPollsIsReadByTheNextPollOnly) {
  PlugIn();
  Hold(3, true);
  Hold(5, true);
  Hold(3, false);
  EXPECT_EQ(Buttons(), 4u | 16u);
  EXPECT_EQ(Buttons(), 16u);  // button 5 is still held
  Hold(3, true);
  Hold(3, false);
  Unplug();  // a tap is the pad's own: pulled out, nothing is left of it
  EXPECT_EQ(Buttons(), 0u);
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

// Stepgrid names the pad it listens to.
TEST_F(VirtualPad, ThePadIsNamedWhilePluggedIn) {
  EXPECT_EQ(pad.Name(), "");
  PlugIn();
  EXPECT_FALSE(pad.Name().empty());
  Unplug();
  EXPECT_EQ(pad.Name(), "");
}

TEST_F(VirtualPad, APadPluggedInBeforeTheGameStartsIsOpenedAtOnce) {
  PlugIn();
  SdlPadPoll late;
  Hold(4, true);
  PumpInto(late);
  EXPECT_EQ(late.Poll().buttons, 8u);
}

// A hat holds the directions it points to; an axis holds its side once past
// half its range. (A trigger resting at one end of its range holds only the
// other: SDL's virtual devices always rest in the middle.)
TEST_F(VirtualPad, HatsAndSticksHoldTheirDirections) {
  PlugIn();
  EXPECT_EQ(pad.Shape().hats, 1);
  EXPECT_EQ(pad.Shape().axes, 4);
  EXPECT_FALSE(pad.Poll().Any());  // at rest
  const auto hat = [](uint8_t directions) { return Hat(0, directions); };
  const struct {
    const char* name;
    int axis;  // -1: the hat
    int value;
    PadInputs held;
  } cases[] = {
      {"hat up", -1, SDL_HAT_UP, hat(kHatUp)},
      {"hat down-left", -1, SDL_HAT_LEFTDOWN, hat(kHatDown | kHatLeft)},
      {"stick a little right", 0, 8000, {}},
      {"stick fully right", 0, 32767, Axis(0, kAxisPositive)},
      {"stick fully up", 1, -32768, Axis(1, kAxisNegative)},
      {"second stick half left", 2, -16384, Axis(2, kAxisNegative)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.axis < 0) {
      SetHat(device_, static_cast<Uint8>(c.value));
    } else {
      SetAxis(device_, c.axis, static_cast<Sint16>(c.value));
    }
    EXPECT_EQ(pad.Poll(), c.held);
    if (c.axis < 0) {
      SetHat(device_, SDL_HAT_CENTERED);
    } else {
      SetAxis(device_, c.axis, 0);
    }
    EXPECT_FALSE(pad.Poll().Any());
  }
}

TEST_F(VirtualPad, AHatTappedBetweenTwoPollsIsReadByTheNextPoll) {
  PlugIn();
  SetHat(device_, SDL_HAT_RIGHT);
  SetHat(device_, SDL_HAT_CENTERED);
  EXPECT_EQ(pad.Poll().Hat(0), kHatRight);
  EXPECT_FALSE(pad.Poll().Any());
}

TEST_F(VirtualPad, HatsAreReadOnThePadThatIsOpenAndFollowItsReplug) {
  EXPECT_FALSE(pad.Poll().Any());  // no pad yet
  PlugIn();
  SetHat(device_, SDL_HAT_UP);
  ASSERT_EQ(pad.Poll().Hat(0), kHatUp);
  Unplug();  // pulled out with the hat held: nothing stays held
  EXPECT_FALSE(pad.Poll().Any());
  PlugIn();
  EXPECT_FALSE(pad.Poll().Any());
  SetHat(device_, SDL_HAT_RIGHT);
  EXPECT_EQ(pad.Poll().Hat(0), kHatRight);
}

TEST_F(VirtualPad, ASecondPadIsReadOnlyOnceTheFirstIsPulledOut) {
  PlugIn();
  PlugInOther();
  SetHat(other_, SDL_HAT_DOWN);
  EXPECT_FALSE(pad.Poll().Any());  // not the pad
  Unplug();
  EXPECT_EQ(pad.Poll().Hat(0), kHatDown);  // joystick 0 now, opened as the pad
}

}  // namespace
