// The twelve sound effects. Each is a few lines of synthesis shaped for its
// event: wet squelches for the crawl and the eat, bright pops for swallowing,
// rising tones for the power-ups, a buzz for a hurt, short tunes for the endings.
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

#include "game/rules/sound_effect.h"
#include "tools/assets.h"
#include "tools/synth.h"
#include "tools/wave_file.h"

namespace assets {

namespace {

constexpr int kRate = 22050;

template <class Voice>
Samples Render(double seconds, Voice&& voice) {
  Samples out;
  const int count = static_cast<int>(seconds * kRate);
  for (int i = 0; i < count; ++i) out.push_back(static_cast<float>(voice(static_cast<double>(i) / kRate)));
  return out;
}

// Filtered noise with a falling resonance: the sound of soft matter being pushed.
Samples Squish(double seconds, double fromHz, double toHz, uint32_t seed) {
  Oscillator wobble(kRate);
  Noise noise(seed);
  LowPass body(kRate, 900);
  return Render(seconds, [&](double t) {
    const double frequency = fromHz + (toHz - fromHz) * t / seconds;
    const double tone = wobble.Next(frequency, Wave::Sine);
    return Envelope(t, 0.008, seconds) * (0.6 * body.Next(noise.Next()) * 3 + 0.5 * tone);
  });
}

Samples Pop(double seconds, double fromHz, double toHz, double grit) {
  Oscillator tone(kRate);
  Noise noise(7);
  return Render(seconds, [&](double t) {
    const double frequency = fromHz * std::pow(toHz / fromHz, t / seconds);
    return Envelope(t, 0.002, seconds) * (tone.Next(frequency, Wave::Sine) + grit * noise.Next());
  });
}

// Notes played one after another, each a bright tone with a gentle octave above.
Samples Tune(std::initializer_list<double> notes, double noteSeconds, Wave wave, double lastHold) {
  Samples out;
  int index = 0;
  for (double note : notes) {
    const bool last = ++index == static_cast<int>(notes.size());
    const double length = last ? noteSeconds * lastHold : noteSeconds;
    Oscillator main(kRate), octave(kRate);
    const Samples part = Render(length, [&](double t) {
      const double f = MidiFrequency(note);
      return Envelope(t, 0.01, length) * (main.Next(f, wave) + 0.3 * octave.Next(2 * f, Wave::Sine));
    });
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

Samples Die() {
  Oscillator buzz(kRate);
  Noise noise(3);
  LowPass soften(kRate, 2500);
  return Render(0.35, [&](double t) {
    const double frequency = 260 * std::pow(70.0 / 260, t / 0.35);
    return Envelope(t, 0.005, 0.35) * soften.Next(buzz.Next(frequency, Wave::Saw) + 0.35 * noise.Next());
  });
}

Samples Lose() { return Tune({67, 63, 60, 55}, 0.28, Wave::Triangle, 2.5); }
Samples Squish0() { return Squish(0.13, 220, 90, 11); }
Samples Squish1() { return Squish(0.13, 260, 120, 12); }
Samples Squish2() {
  // The mouth opening: a longer slurp that rises and falls.
  Oscillator tone(kRate);
  Noise noise(13);
  LowPass body(kRate, 1200);
  return Render(0.3, [&](double t) {
    const double frequency = 150 + 250 * std::sin(std::numbers::pi * t / 0.3);
    return Envelope(t, 0.02, 0.3) * (2.0 * body.Next(noise.Next()) + 0.6 * tone.Next(frequency, Wave::Triangle));
  });
}
Samples Pop1() { return Pop(0.09, 350, 1300, 0.05); }
Samples Pop2() { return Pop(0.16, 140, 520, 0.35); }
Samples Speed() {
  Oscillator zip(kRate), vibrato(kRate);
  return Render(0.4, [&](double t) {
    const double frequency = 300 * std::pow(6.0, t / 0.4) * (1 + 0.04 * vibrato.Next(30, Wave::Sine));
    return Envelope(t, 0.01, 0.4) * zip.Next(frequency, Wave::Square) * 0.6;
  });
}
Samples Shield() {
  // A shimmering chord: three bell tones under a fast tremolo.
  Oscillator a(kRate), b(kRate), c(kRate), tremolo(kRate);
  return Render(0.55, [&](double t) {
    const double chord = a.Next(MidiFrequency(76), Wave::Sine) + b.Next(MidiFrequency(80), Wave::Sine) +
                         c.Next(MidiFrequency(83), Wave::Sine);
    return Envelope(t, 0.03, 0.55) * chord * (0.75 + 0.25 * tremolo.Next(14, Wave::Sine));
  });
}
Samples Power() { return Tune({48, 55, 60, 64, 67, 72}, 0.07, Wave::Square, 3.0); }
Samples Health() { return Tune({72, 79, 84}, 0.11, Wave::Sine, 3.0); }
Samples Win() { return Tune({60, 64, 67, 72, 67, 72}, 0.12, Wave::Square, 5.0); }

// Each effect's synthesis, by SoundEffect.
constexpr std::array<Samples (*)(), kSoundEffectCount> kEffectMakers = {
    Die, Lose, Squish0, Squish1, Squish2, Pop1, Pop2, Speed, Shield, Power, Health, Win};

}  // namespace

void MakeSoundEffects(const std::string& folder) {
  for (int effect = 0; effect < kSoundEffectCount; ++effect) {
    Samples samples = kEffectMakers[effect]();
    Finish(samples, kRate, 0.8);
    WriteWave(folder + "/" + kSoundEffectFiles[effect], samples, kRate);
  }
}

}  // namespace assets
