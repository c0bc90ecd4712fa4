#pragma once
#include "game/shell/platform_interfaces.h"

// Gives the display back to its start-up size however the program ends: the
// normal shut-down, exit() from anywhere (atexit), a fatal error caught at the
// top level, or a crash (SIGSEGV, SIGABRT), after which the signal is raised
// again so the process still dies of it. SIGSEGV or SIGABRT sent by another
// process is deferred: the game shuts down normally, then dies of it. SIGINT
// and SIGTERM reach the game as a quit event and end through the normal
// shut-down.
//
// One guard is armed at a time, for the life of the program's main loop.
class DisplayRestore {
 public:
  // Arms the guard: from now on the first way out calls display.SetMode(size).
  DisplayRestore(Display& display, DisplaySize size);
  // Disarms the guard without touching the display.
  ~DisplayRestore();
  DisplayRestore(const DisplayRestore&) = delete;
  DisplayRestore& operator=(const DisplayRestore&) = delete;

  // Gives the display back now unless that was done already.
  static void Restore();

  // A fatal signal sent by another process is waiting: the main loop ends.
  static bool FatalSignalDeferred();
  // After the shut-down: dies of the deferred signal, if there is one.
  static void RaiseDeferredSignal();
};
