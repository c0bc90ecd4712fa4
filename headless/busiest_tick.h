#pragma once
#include "headless/headless_game.h"

// Puts a started game into play at its busiest, for the benchmarks (native and
// in the browser): level 8 with every organism slot full, four organisms being
// digested, an eat under way and every power running. Restoring the state
// after it before every tick makes every tick the same worst case.
void MakeBusiest(HeadlessGame& game);
