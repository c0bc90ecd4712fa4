/*
 * Runs one timer tick of Form1. The canvas is cleared to the current screen's picture, the frame
 * is updated and drawn, the canvas is presented and the countdowns are counted.
 */
#include "game/shell/form1.h"
#include "game/world/countdown.h"

void Form1::TimerTick() {
  // A tick that fires while the last one still runs is dropped.
  if (world.tickBusy != kFalse) return;
  world.tickBusy = kTrue;
  canvas_.Clear(ScreenPicture(pictures_, state.screen));
  UpdateFrame();
  PresentCanvas();
  CountDown(world.screenDelay);
  world.tickBusy = kFalse;
}

void Form1::UpdateFrame() {
  ReadControls();
  DriveBlob();
  if (world.playing == kTrue) {
    MoveOrganisms();
    UpdateBlobBody();
    DrawOrganisms();
    DigestSwallowedOrganisms();
    DrawBlob();
    DrawHealthBar();
  }
  CountDown(world.soundHoldTicks);
  CountDown(world.hurtSoundCooldown);
  CountDown(world.hitCooldown);
}

void Form1::PresentCanvas() { window_.PresentCanvas(); }
