/*
 * Chooses the bot's controls each tick by trying candidate moves in its own headless game: it
 * copies the live state in, runs an eat or a crawl for a fixed number of ticks, and scores the
 * change. During play, an eat already gathering is held until the game runs it by itself or for up
 * to seven ticks; otherwise an eat is started when one is worth it, else a crawl is chosen and
 * held for six ticks. eatDirection_, gatherTicks_ and crawlTicksLeft_ carry this across calls, and
 * the non-play screens reset them.
 */
#include "sim/bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game/eating/eat_timeline.h"
#include "game/input/flanking.h"

namespace {

constexpr int kNoDirection = -1;
constexpr int kCrawlRehearsalTicks = 12;  // about one reach and pull of the arm
constexpr int kCrawlHoldTicks = 6;        // ticks a chosen crawl is held before choosing again
constexpr int kLongestEatTicks = 48;      // an eat ends within 32 ticks of its start
constexpr int kGatherTicks = kEatCommitTick;  // ticks the pair is held before the eat runs by itself
constexpr int kGiveUpGatherTicks = 7;     // a pair that has not committed its eat by then never will
constexpr double kEatRange = 260;  // lunge, reach and an organism's flight: no eat catches anything farther

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Holds the two directions that flank an eat's direction: ring direction d is move direction d + 2.
void HoldEatPair(Controls& controls, int eatDirection) {
  // With eight directions, eat direction 7 maps to ring direction (7 + 2) % 8 = 1, whose flanking
  // pair is held.
  const FlankingPair pair = FlankingDirections((eatDirection + 2) % kDirections);
  controls.Hold(DirectionControl(pair.first));
  controls.Hold(DirectionControl(pair.second));
}

// Spares the eight eat rehearsals when no small organism is close enough to be caught.
bool AnythingWithinEatRange(const WorldState& world) {
  for (int i = 0; i < kSmallSlots; ++i) {
    if (world.smallKind[i] != kEmpty &&
        Distance(world.blobX, world.blobY, world.smallX[i], world.smallY[i]) < kEatRange) {
      return true;
    }
  }
  return false;
}

}  // namespace

Bot::Bot() : rehearsal_(HeadlessOptions{.draw = false}) { rehearsal_.Start(); }

Controls Bot::NextControls(const HeadlessGame& game) {
  // Controls start empty each tick, so anything not held again is released.
  held_ = {};
  switch (game.CurrentScreen()) {
    case Screen::Play:
      HoldDuringPlay(game.state);
      break;
    case Screen::Title:
    case Screen::HowToPlay:
    case Screen::LevelComplete:
    case Screen::GameOver:
      // Start begins a game, the next level or the lost level again.
      held_.Hold(Control::Start);
      // Leaving play drops any eat or crawl in progress, so the next level chooses afresh.
      eatDirection_ = kNoDirection;
      crawlTicksLeft_ = 0;
      break;
    case Screen::YouWin:
    case Screen::None:
      break;
  }
  return held_;
}

void Bot::HoldDuringPlay(const GameState& game) {
  // Once the eat runs by itself, holding the pair no longer matters.
  if (EatRunsByItself(game.world.eatTimer)) {
    eatDirection_ = kNoDirection;  // the eat runs by itself now
    return;
  }
  // gatherTicks_ is counted up before the comparison: a pair started at 1 is held through 7 and
  // dropped when it reaches 8.
  if (eatDirection_ != kNoDirection && ++gatherTicks_ <= kGiveUpGatherTicks) {
    HoldEat(eatDirection_);
    return;
  }
  eatDirection_ = kNoDirection;
  if (!StartEatIfWorthIt(game)) ChooseCrawl(game);
}

bool Bot::StartEatIfWorthIt(const GameState& game) {
  if (!AnythingWithinEatRange(game.world)) return false;
  int best = kNoDirection;
  int bestScore = 0;
  for (int direction = 0; direction < kDirections; ++direction) {
    const Rehearsal eat = RehearseEat(game, direction);
    // One green and one other at 20 health lost score 100 + 15 - 5 = 110.
    const int score = 100 * eat.greens + 15 * eat.others - eat.healthLost / 4;
    // An eat that costs health is taken only when it also gains a green, and bestScore starting at
    // 0 rules out scores of zero or less.
    const bool worthIt = eat.greens > 0 || (eat.others > 0 && eat.healthLost == 0);
    if (worthIt && score > bestScore) {
      best = direction;
      bestScore = score;
    }
  }
  if (best == kNoDirection) return false;
  eatDirection_ = best;
  gatherTicks_ = 1;
  // Starting an eat cancels the crawl, so a fresh one is chosen after it.
  crawlTicksLeft_ = 0;
  HoldEat(best);
  return true;
}

void Bot::ChooseCrawl(const GameState& game) {
  if (crawlTicksLeft_ == 0) {
    // Starting at the lowest int means some direction is always picked; of equal scores the first
    // wins, standing still (kNoDirection) being tried first.
    int bestScore = std::numeric_limits<int>::min();
    for (int direction = kNoDirection; direction < kDirections; ++direction) {
      const Rehearsal crawl = RehearseCrawl(game, direction);
      // 120 px from a green with 10 health lost scores -150; staying 130 px away unharmed scores
      // -130 and wins.
      const int score = -crawl.greenDistance - 3 * crawl.healthLost;
      if (score > bestScore) {
        crawlDirection_ = direction;
        bestScore = score;
      }
    }
    crawlTicksLeft_ = kCrawlHoldTicks;
  }
  // Set to 6 and counted down at once, so a chosen crawl is held for six ticks in all.
  --crawlTicksLeft_;
  HoldMove(crawlDirection_);
}

Bot::Rehearsal Bot::RehearseEat(const GameState& game, int eatDirection) {
  // Overwriting the whole state resets the rehearsal game to the live position; its played sounds
  // are cleared each time.
  rehearsal_.state = game;
  rehearsal_.sounds.played.clear();
  bool started = false;
  for (int tick = 0; tick < kLongestEatTicks; ++tick) {
    rehearsal_.controls = {};
    // The pair is held only until the eat runs by itself, as the live bot does.
    if (!EatRunsByItself(rehearsal_.world.eatTimer)) HoldEatPair(rehearsal_.controls, eatDirection);
    rehearsal_.Tick();
    if (rehearsal_.world.eatTimer > 0) {
      started = true;
    } else if (started || tick >= kGatherTicks) {
      break;  // swallowed, or the pair never took
    }
  }
  return Outcome(game.world);
}

Bot::Rehearsal Bot::RehearseCrawl(const GameState& game, int moveDirection) {
  rehearsal_.state = game;
  rehearsal_.sounds.played.clear();
  rehearsal_.controls = {};
  if (moveDirection != kNoDirection) rehearsal_.controls.Hold(DirectionControl(moveDirection));
  rehearsal_.Tick(kCrawlRehearsalTicks);
  return Outcome(game.world);
}

Bot::Rehearsal Bot::Outcome(const WorldState& before) {
  const WorldState& after = rehearsal_.world;
  Rehearsal outcome;
  outcome.greens = before.greensLeft - after.greensLeft;
  for (int i = 0; i < kSmallSlots; ++i) {
    if (before.smallKind[i] != kEmpty && after.smallKind[i] == kEmpty) ++outcome.others;
  }
  for (int j = 0; j < kBlackSlots; ++j) {
    if (before.blackAlive[j] != kEmpty && after.blackAlive[j] == kEmpty) ++outcome.others;
  }
  // Swallowed greens are small organisms too and were counted above, so they are taken out of
  // others.
  outcome.others -= outcome.greens;
  outcome.healthLost = std::max(0, before.health - after.health);
  // 0 stands for no green found, so a crawl with no greens left gets greenDistance 0.
  double nearest = 0;
  for (int i = 0; i < kSmallSlots; ++i) {
    if (after.smallKind[i] != kGreen) continue;
    const double distance = Distance(after.blobX, after.blobY, after.smallX[i], after.smallY[i]);
    if (nearest == 0 || distance < nearest) nearest = distance;
  }
  outcome.greenDistance = static_cast<int>(nearest);
  return outcome;
}

void Bot::HoldMove(int moveDirection) {
  if (moveDirection != kNoDirection) held_.Hold(DirectionControl(moveDirection));
}

void Bot::HoldEat(int eatDirection) {
  HoldEatPair(held_, eatDirection);
}
