#pragma once
#include "game/shell/platform_interfaces.h"

// Gives the display back to its start-up size however the program ends: the
// normal shut-down, exit() from anywhere (atexit), a fatal error caught at the
// top level, or a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS,
// SIGTRAP), after which the signal is raised again so the process still dies
// of it. While the guard is armed the signals that end the game without a
// crash are caught (platform/ending_signals.h), and so is a crash signal sent
// by another process: the game shuts down normally, then dies of it.
//
// A lost X connection, which leaves SDL nothing to talk through, is
// platform/x_connection_loss.h's.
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
};
