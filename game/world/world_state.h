#pragma once
#include <array>
#include <cstdint>
#include <type_traits>

#include "common/pad_button_map.h"

// Slot counts of the world's fixed arrays.
inline constexpr int kRingPoints = 80;      // points of the blob's outline
inline constexpr int kSmallSlots = 43;      // small organisms (kinds 1 to 5)
inline constexpr int kBlackSlots = 19;      // black organisms
inline constexpr int kSwallowedSlots = 4;   // organisms being digested
inline constexpr int kDirections = 8;

// Organism kind codes (16-bit). In a swallowed slot, kBlack marks a black organism.
enum OrganismKind : int16_t {
  kEmpty = -1,
  kGreen = 1,
  kRed = 2,
  kBlue = 3,
  kYellow = 4,
  kLightBlue = 5,
  kBlack = 6,
};

// A black organism's slot: 1 while it is on the field, kEmpty once it is gone.
inline constexpr int16_t kPresent = 1;

// Every variable of the game, in one plain record. Fixed-size
// arrays only: nothing is allocated during play, and a snapshot is a plain copy.
// Directions: move directions (input) are 0 up, 1 up-right, ... 7 up-left,
// clockwise; ring directions (outline) are 0 right, 1 down-right, ... 7
// up-right, and ring direction d faces outline point 10 d.
struct WorldState {
  // --- Pad button map, read once at start-up --------------------------------
  PadMapItem padUp;
  PadMapItem padUpRight;
  PadMapItem padRight;
  PadMapItem padDownRight;
  PadMapItem padDown;
  PadMapItem padDownLeft;
  PadMapItem padLeft;
  PadMapItem padUpLeft;
  PadMapItem padSelect;
  PadMapItem padStart;

  // --- Input of the current tick ---------------------------------------------
  std::array<bool, kDirections> directionHeld;  // by move direction: held this tick
  int16_t directionCount;
  int16_t firstDirection;     // -1 none
  int16_t secondDirection;    // -1 none
  int16_t lastDirection;      // last single move direction taken; -1 after set-up
  int16_t previousDirection;  // lastDirection as it stood before this tick's poll
  int16_t moveX;              // the blob's step for the held direction, pixels
  int16_t moveY;
  int16_t leadPoint;          // outline point facing lastDirection; -1 none

  // --- Screens and program ---------------------------------------------------
  int16_t level;        // 1 to 8
  bool playing;         // a level is in play
  int16_t screenDelay;  // ticks during which guarded Start and Select are ignored
  int16_t savedScreenWidth;
  int16_t savedScreenHeight;

  // --- Blob ------------------------------------------------------------------
  int16_t blobX;  // centre, kept within 0..800
  int16_t blobY;  // centre, kept within 0..600
  int16_t blobRadius;
  int16_t health;           // at most 800
  int16_t displayedHealth;  // what the health bar shows; never reset
  int16_t hitCooldown;      // ticks during which black organisms take no health
  int16_t hurtSoundCooldown;
  double crawlBoost;        // extra reach per tick from the speed power-up
  bool reaching;            // crawl phase: reaching out, else pulling the body after the arm
  int16_t squishCount;      // alternates the two crawl sounds
  int16_t soundHoldTicks;   // ticks during which crawl sounds stay silent
  int16_t eatDirection;     // ring direction of the eat, -1 none
  int16_t eatTimer;         // ticks into the eat under way, 0 none

  // --- Power-up timers -------------------------------------------------------
  int16_t speedTicks;
  int16_t shieldTicks;
  int16_t powerTicks;

  // --- Blob outline ----------------------------------------------------------
  std::array<float, kRingPoints> ringAngle;  // degrees, 4.5 i
  std::array<int16_t, kRingPoints> ringRadius;
  std::array<int16_t, kRingPoints> restRadius;
  std::array<float, kRingPoints> ringBulge;
  std::array<int16_t, kRingPoints> ringX;
  std::array<int16_t, kRingPoints> ringY;
  std::array<int16_t, kRingPoints> lastRingX;
  std::array<int16_t, kRingPoints> lastRingY;
  std::array<int16_t, kDirections> directionPoint;  // by ring direction: 10 d
  int16_t wobblePoint;
  int16_t wobbleTimer;

  // --- Organisms -------------------------------------------------------------
  std::array<int16_t, kSmallSlots> smallX;
  std::array<int16_t, kSmallSlots> smallY;
  std::array<int16_t, kSmallSlots> smallKind;  // OrganismKind; -1 empty
  std::array<int16_t, kSmallSlots> smallSize;
  std::array<int16_t, kSmallSlots> smallDirX;
  std::array<int16_t, kSmallSlots> smallDirY;
  std::array<double, kSmallSlots> smallSpeedX;
  std::array<double, kSmallSlots> smallSpeedY;

  std::array<int16_t, kBlackSlots> blackX;
  std::array<int16_t, kBlackSlots> blackY;
  std::array<int16_t, kBlackSlots> blackAlive;  // kPresent, or kEmpty
  std::array<int16_t, kBlackSlots> blackSize;
  std::array<int16_t, kBlackSlots> blackDirX;
  std::array<int16_t, kBlackSlots> blackDirY;
  std::array<double, kBlackSlots> blackSpeedX;
  std::array<double, kBlackSlots> blackSpeedY;

  std::array<int16_t, kSwallowedSlots> swallowedX;
  std::array<int16_t, kSwallowedSlots> swallowedY;
  std::array<int16_t, kSwallowedSlots> swallowedSize;
  std::array<int16_t, kSwallowedSlots> swallowedKind;  // -1 free, 1..5, 6 black

  int16_t greensLeft;
};

static_assert(std::is_trivially_copyable_v<WorldState>, "a snapshot of the world must be a plain copy");
