#pragma once

// How a gelmora-sim run ends.
enum ExitStatus : int {
  kExitDone = 0,       // the run ended: script, --ticks, Escape or the bot's win
  kExitGameFault = 1,  // a broken invariant or a run-time error of the game
  kExitUsage = 2,      // a bad argument, an unreadable file, a bad script line, output not written
};
