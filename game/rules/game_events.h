#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/rules/sound_effect.h"
#include "game/world/world_state.h"

struct DisplaySize {
  int width;
  int height;
  friend bool operator==(const DisplaySize&, const DisplaySize&) = default;
};

// The most effects one tick can start: a crawl or a mouth sound, every small
// organism swallowed with the win sound after each once the greens are gone,
// every black organism swallowed or struck, and the loss.
inline constexpr int kMostSoundsInATick = 1 + 2 * kSmallSlots + 2 * kBlackSlots + 1;

// What the game asks of the machine, in a fixed record: nothing is allocated
// in a tick. The game only says what should happen; the shell carries it out.
struct GameEvents {
  // Effects to start, in order; each cuts off the one before it.
  std::array<SoundEffect, kMostSoundsInATick> sounds{};
  uint8_t soundCount = 0;
  bool startMusic = false;
  std::optional<DisplaySize> displayMode;  // the display to switch to this size
  bool quit = false;                       // the player leaves: the window closes

  void Play(SoundEffect effect) {
    // A tick never asks for more than the room; if it did, the newest effect,
    // the one that would be heard, takes the last place.
    if (soundCount < sounds.size()) ++soundCount;
    sounds[soundCount - 1] = effect;
  }
  std::span<const SoundEffect> Sounds() const { return std::span(sounds).first(soundCount); }
};
