/*
 * Switches the display to width x height. When the switch needs a restart, it asks the player and
 * can request one, and when it is refused, it says so. An applied change shows nothing.
 */
#include "game/shell/form1.h"

void Form1::SetDisplayMode(int16_t width, int16_t height) {
  switch (display_.SetMode(width, height)) {
    case ModeChange::Applied:
      break;
    case ModeChange::NeedsRestart:
      if (dialogs_.Show("Screen Resolution",
                        "You must restart your computer to apply these changes.\r\n\r\nDo you want to restart now?",
                        DialogButtons::YesNo) == DialogAnswer::Yes) {
        display_.RequestRestart();
      }
      break;
    case ModeChange::Refused:
      dialogs_.Show("Error", "Program could not change resolution.", DialogButtons::Ok);
      break;
  }
}
