/*
 * Produces sound sample by sample: Oscillator shapes a running phase into four waves, Noise is a
 * shift-and-xor generator, LowPass smooths a stream, Envelope and MidiFrequency give gain and
 * pitch, and Finish scales a whole buffer to a peak and fades its tail.
 */
#include "tools/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

double Oscillator::Next(double frequency, Wave wave) {
  // Returns the wave at the phase before stepping; at rate 8000 and 1000 Hz each call adds 0.125
  // to the phase.
  const double p = phase_;
  phase_ += frequency / rate_;
  phase_ -= std::floor(phase_);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * p);
    case Wave::Triangle:
      return 4 * std::abs(p - 0.5) - 1;
    case Wave::Square:
      return p < 0.5 ? 1.0 : -1.0;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

double Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_ / 2147483647.5 - 1.0;
}

LowPass::LowPass(int rate, double cutoff) : coefficient_(1 - std::exp(-2 * std::numbers::pi * cutoff / rate)) {}

double LowPass::Next(double in) {
  state_ += coefficient_ * (in - state_);
  return state_;
}

double Envelope(double t, double attack, double length) {
  if (t < 0 || t >= length) return 0;
  if (t < attack) return t / attack;
  const double fall = 1 - (t - attack) / (length - attack);
  return fall * fall;
}

double MidiFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

void Finish(Samples& samples, int rate, double peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0) {
    for (float& s : samples) s = static_cast<float>(s * peak / loudest);
  }
  // rate / 200 samples is 5 ms, which is 220 samples at 44100; the last sample gets factor 0.
  const size_t fade = std::min(samples.size(), static_cast<size_t>(rate / 200));
  for (size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
}

}  // namespace assets
