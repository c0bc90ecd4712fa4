#pragma once
#include <string>

#include "game/shell/platform_interfaces.h"

// Stand-ins that do nothing, for the parts of the machine the game can do
// without: no sound, no music, the display left as it is, no questions asked.

class NullSoundEffects : public SoundEffects {
 public:
  void Play(const char*) override {}
};

class NullMusic : public MusicPlayer {
 public:
  void Play(const std::string&, int) override {}
};

class NullDisplay : public Display {
 public:
  DisplaySize CurrentSize() override { return {800, 600}; }
  ModeChange SetMode(int, int) override { return ModeChange::Applied; }
  void RequestRestart() override {}
};

class NullDialogs : public Dialogs {
 public:
  DialogAnswer Show(const std::string&, const std::string&, DialogButtons buttons) override {
    return buttons == DialogButtons::YesNo ? DialogAnswer::No : DialogAnswer::Ok;
  }
};
