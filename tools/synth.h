#pragma once
// A small synthesiser: oscillators, a noise source, a filter and envelopes,
// enough for the game's effects and its music. Samples are floats in [-1, 1].
#include <cstdint>
#include <vector>

namespace assets {

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// Keeps its phase between samples so that frequency sweeps stay continuous.
class Oscillator {
 public:
  explicit Oscillator(int rate) : rate_(rate) {}
  double Next(double frequency, Wave wave);

 private:
  int rate_;
  double phase_ = 0;  // in cycles, [0, 1)
};

// White noise from a fixed seed: the same sound on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed | 1) {}
  double Next();

 private:
  uint32_t state_;
};

// One-pole low-pass filter; HighPass returns what the low-pass removes.
class LowPass {
 public:
  LowPass(int rate, double cutoff);
  double Next(double in);
  double HighPass(double in) { return in - Next(in); }

 private:
  double coefficient_;
  double state_ = 0;
};

// Rises linearly over attack seconds, then falls along a curve to 0 at length.
double Envelope(double t, double attack, double length);

double MidiFrequency(double note);

// Scales to the given peak and fades the last few milliseconds to avoid a click.
void Finish(Samples& samples, int rate, double peak);

}  // namespace assets
