#pragma once
#include <array>
#include <cstdint>

// The game's sound effects, each a wave file of the sound folder.
enum class SoundEffect : uint8_t { Die, Lose, Squish0, Squish1, Squish2, Pop1, Pop2, Speed, Shield, Power, Health, Win };
inline constexpr int kSoundEffectCount = static_cast<int>(SoundEffect::Win) + 1;

// Each effect's file name, by SoundEffect: the game, the mixer that loads them,
// the generator that makes them and the simulator's reports all read it here.
inline constexpr std::array<const char*, kSoundEffectCount> kSoundEffectFiles = {
    "die.wav",  "lose.wav",  "squish0.wav", "squish1.wav", "squish2.wav", "pop1.wav",
    "pop2.wav", "speed.wav", "shield.wav",  "power.wav",   "health.wav",  "win.wav"};

constexpr const char* SoundEffectFile(SoundEffect effect) { return kSoundEffectFiles[static_cast<int>(effect)]; }

// The music of the sound folder, looped from start-up to the end.
inline constexpr const char* kMusicFile = "music.mp3";
inline constexpr int kMusicRepeats = 999;
