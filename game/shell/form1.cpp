/*
 * Builds Form1 from the platform's parts and runs its start-up and shut-down. Load comes first and
 * starts the music. Activate then places the window, saves the display's size, switches the
 * display to the field's size, shows the title with the first level spawned behind it and loads
 * the pad map. Unload gives the saved size back.
 */
#include "game/shell/form1.h"

#include "common/twips.h"
#include "game/world/field.h"
#include "game/world/numbers.h"

Form1::Form1(const Platform& platform)
    : canvas_(platform.canvas),
      pictures_(platform.pictures),
      window_(platform.window),
      pad_(platform.pad),
      keyboard_(platform.keyboard),
      sounds_(platform.sounds),
      music_(platform.music),
      display_(platform.display),
      dialogs_(platform.dialogs),
      seeds_(platform.seeds),
      padMap_(platform.padMap),
      errors_(platform.errors) {}

void Form1::Load() {
  world.soundHoldTicks = 0;
  world.hurtSoundCooldown = 0;
  world.tickBusy = kFalse;
  world.playing = kFalse;
  StartMusic();
}

void Form1::Activate() {
  world.screenDelay = 0;
  world.squishCount = 0;

  window_.MoveAndSize(0, 0, kFieldWidth, kFieldHeight);
  // The window's size is kept in twips as part of the state, which hashes it with the rest.
  state.windowWidthTwips = kFieldWidth * kTwipsPerPixel;
  state.windowHeightTwips = kFieldHeight * kTwipsPerPixel;

  world.level = 1;

  // The display reports pixels; in twips and back again this is the same number.
  const DisplaySize size = display_.CurrentSize();
  world.savedScreenWidth = Narrow16(size.width);
  world.savedScreenHeight = Narrow16(size.height);

  SetDisplayMode(kFieldWidth, kFieldHeight);
  ShowTitleScreen();
  SpawnLevel();
  LoadPadButtonMap();
}

void Form1::Unload() { SetDisplayMode(world.savedScreenWidth, world.savedScreenHeight); }
