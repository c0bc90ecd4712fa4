#pragma once
#include <cstdint>

#include "sim/script.h"
#include "headless/headless_game.h"

// A player of the game that plays only through the controls. It reads the
// game to decide, rehearsing each move it weighs on a copy of the game in a
// headless game of its own: an eat in each of the eight directions, and a short crawl in
// each of the eight directions or none. It eats when an eat swallows a green
// (or another organism at no cost in health), else crawls where the rehearsal
// ends nearest a green at the least cost. Start takes it past every screen:
// the title, level complete and a lost level, which it plays again.
class Bot {
 public:
  Bot();

  // The controls to hold for the next tick of `game`.
  Controls NextControls(const HeadlessGame& game);

 private:
  struct Rehearsal {
    int greens = 0;      // green organisms swallowed
    int others = 0;      // other small organisms and black ones swallowed
    int healthLost = 0;
    int greenDistance = 0;  // from the blob to the nearest green at the end
  };

  void HoldDuringPlay(const GameState& game);
  void ChooseCrawl(const GameState& game);
  bool StartEatIfWorthIt(const GameState& game);
  Rehearsal RehearseEat(const GameState& game, int eatDirection);
  Rehearsal RehearseCrawl(const GameState& game, int moveDirection);
  Rehearsal Outcome(const WorldState& before);
  void HoldMove(int moveDirection);
  void HoldEat(int eatDirection);

  HeadlessGame rehearsal_;  // the bot's own game, for trying moves out; it draws nothing
  Controls held_;
  int eatDirection_ = -1;  // the eat being gathered, -1 none
  int gatherTicks_ = 0;    // ticks its pair has been held
  int crawlDirection_ = -1;
  int crawlTicksLeft_ = 0;
};
