#pragma once
#include <cstdint>

// An eat's timeline, as eatTimer counts it from the first tick its pair is held
// (0: no eat under way).
//  1-4   gathering: the pair must still be held; the directions are read
//  5     the eat commits: from here on it runs by itself, whatever is held
//  7     the lunge has begun: a powered blob no longer bounces black organisms off
//  25    the mouth, open through the centre, lunges
//  26    where an eat jumps once its mouth point has sunk through the centre
//  28    the mouth snaps shut after this
//  32    the swallow; the timer goes back to 0
inline constexpr int16_t kLastGatherTick = 4;
inline constexpr int16_t kEatCommitTick = kLastGatherTick + 1;
inline constexpr int16_t kLungeCatchTick = 7;
inline constexpr int16_t kLungeTick = 25;
inline constexpr int16_t kMouthOpenTick = 26;
inline constexpr int16_t kSnapTick = 28;
inline constexpr int16_t kSwallowTick = 32;

// Past its gathering the eat runs by itself: no directions are read for it.
constexpr bool EatRunsByItself(int16_t eatTimer) { return eatTimer > kLastGatherTick; }
