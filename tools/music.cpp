// The background music: a 20-bar loop in A minor at 108 beats a minute, about
// 44 seconds. Five sections of four bars (A, A', B, B', A'') share a bass
// pattern and soft chords; the melody varies in every section and the drums
// thin out and fill in so that the loop does not tire. Notes that ring past
// the end wrap round to the start, so the loop joins without a seam.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assets.h"
#include "tools/synth.h"
#include "tools/wave_file.h"

namespace assets {

namespace {

constexpr int kRate = 44100;
constexpr double kBeatsPerMinute = 108;
constexpr double kSecondsPerBeat = 60 / kBeatsPerMinute;
constexpr int kBeatsPerBar = 4;

struct Chord {
  int bass;      // MIDI note of the root in the bass register
  int notes[3];  // the pad's voicing
};
constexpr Chord kAm{45, {57, 60, 64}}, kF{41, {53, 57, 60}}, kC{48, {55, 60, 64}}, kG{43, {55, 59, 62}},
    kE{40, {56, 59, 64}}, kDm{38, {53, 57, 62}}, kEm{40, {55, 59, 64}};

struct Section {
  Chord chords[4];
  const char* melody;  // "note:beats" tokens, four beats a bar; "r" rests
  bool snare;
  bool busyHats;
};

constexpr Section kSections[] = {
    {{kAm, kF, kC, kG},
     "E5:1 A4:0.5 B4:0.5 C5:1 E5:1  F5:1.5 E5:0.5 C5:1 A4:1  G4:0.5 A4:0.5 C5:1 E5:1 G5:1  F5:1 D5:1 B4:1 r:1",
     false,
     false},
    {{kAm, kF, kC, kE},
     "E5:1 A4:0.5 B4:0.5 C5:1 E5:1  F5:1.5 E5:0.5 A5:1 F5:1  E5:0.5 D5:0.5 C5:1 G4:1 C5:1  B4:1.5 G#4:0.5 E4:1 r:1",
     true,
     false},
    {{kDm, kG, kC, kAm},
     "A4:1 D5:1 F5:1.5 E5:0.5  D5:1 B4:1 G4:1 B4:1  C5:1.5 D5:0.5 E5:1 G5:1  E5:2 C5:1 A4:1",
     true,
     true},
    {{kDm, kG, kEm, kE},
     "A4:1 D5:1 F5:1 A5:1  G5:1 F5:0.5 E5:0.5 D5:1 B4:1  E5:1 G5:1 B5:1 G5:1  G#5:1 E5:1 B4:1 G#4:1",
     true,
     true},
    {{kAm, kF, kC, kG},
     "A5:0.5 E5:0.5 C5:0.5 E5:0.5 A5:1 G5:1  F5:0.5 C5:0.5 A4:0.5 C5:0.5 F5:1 E5:1  "
     "E5:0.5 C5:0.5 G4:0.5 C5:0.5 E5:1 G5:1  D5:1 B4:0.5 G4:0.5 B4:1 D5:1",
     true,
     false},
};

constexpr int kBars = static_cast<int>(std::size(kSections)) * 4;

// "C#5" -> 73; "r" -> -1.
int ParseNote(const std::string& name) {
  if (name == "r") return -1;
  constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int note = kSemitones[name[0] - 'A'];
  size_t pos = 1;
  if (name[pos] == '#') {
    ++note;
    ++pos;
  }
  return note + 12 * (std::stoi(name.substr(pos)) + 1);
}

class Mix {
 public:
  Mix() : samples_(static_cast<size_t>(kBars * kBeatsPerBar * kSecondsPerBeat * kRate)) {}

  // Adds a voice starting at a beat; samples past the end wrap to the start.
  template <class Voice>
  void Add(double beat, double seconds, Voice&& voice) {
    const size_t start = static_cast<size_t>(beat * kSecondsPerBeat * kRate);
    const size_t count = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < count; ++i) {
      samples_[(start + i) % samples_.size()] += static_cast<float>(voice(static_cast<double>(i) / kRate));
    }
  }
  Samples& samples() { return samples_; }

 private:
  Samples samples_;
};

void Bass(Mix& mix, double beat, int note, double beats) {
  const double seconds = beats * kSecondsPerBeat;
  Oscillator body(kRate), sub(kRate);
  const double f = MidiFrequency(note);
  mix.Add(beat, seconds, [&](double t) {
    return 0.26 * Envelope(t, 0.005, seconds) * (body.Next(f, Wave::Triangle) + 0.5 * sub.Next(f / 2, Wave::Sine));
  });
}

void Pad(Mix& mix, double beat, const Chord& chord) {
  const double seconds = kBeatsPerBar * kSecondsPerBeat + 0.3;
  for (int note : chord.notes) {
    Oscillator a(kRate), b(kRate);
    LowPass soften(kRate, 1100), softenMore(kRate, 1100);
    const double f = MidiFrequency(note);
    mix.Add(beat, seconds, [&](double t) {
      const double swell = std::min(1.0, t / 0.25) * std::min(1.0, (seconds - t) / 0.4);
      const double saws = a.Next(f * 1.003, Wave::Saw) + b.Next(f * 0.997, Wave::Saw);
      return 0.06 * swell * softenMore.Next(soften.Next(saws));
    });
  }
}

// A soft, flute-like lead: mostly triangle with a little square for edge,
// filtered twice so that the high notes do not buzz.
void Lead(Mix& mix, double beat, int note, double beats) {
  const double seconds = beats * kSecondsPerBeat * 0.95;
  Oscillator body(kRate), edge(kRate), vibrato(kRate);
  LowPass soften(kRate, 2200), softenMore(kRate, 2200);
  const double f = MidiFrequency(note);
  mix.Add(beat, seconds + 0.08, [&](double t) {
    const double depth = t > 0.15 ? 0.006 : 0;
    const double level = std::min(1.0, t / 0.01) * (t < seconds ? 1.0 : 1 - (t - seconds) / 0.08);
    const double pitch = f * (1 + depth * vibrato.Next(5.5, Wave::Sine));
    const double tone = 0.75 * body.Next(pitch, Wave::Triangle) + 0.25 * edge.Next(pitch, Wave::Square);
    return 0.2 * level * softenMore.Next(soften.Next(tone));
  });
}

void Kick(Mix& mix, double beat) {
  Oscillator thump(kRate);
  mix.Add(beat, 0.25, [&](double t) {
    return 0.38 * Envelope(t, 0.002, 0.25) * thump.Next(45 + 90 * std::exp(-t * 30), Wave::Sine);
  });
}

void Hat(Mix& mix, double beat, double level, uint32_t seed) {
  Noise noise(seed);
  LowPass cut(kRate, 6000);
  mix.Add(beat, 0.05, [&](double t) { return level * Envelope(t, 0.001, 0.05) * cut.HighPass(noise.Next()); });
}

void Snare(Mix& mix, double beat, uint32_t seed) {
  Noise noise(seed);
  Oscillator tone(kRate);
  LowPass soften(kRate, 4000);
  mix.Add(beat, 0.16, [&](double t) {
    return 0.14 * Envelope(t, 0.002, 0.16) * (soften.Next(noise.Next()) + 0.5 * tone.Next(185, Wave::Sine));
  });
}

void Melody(Mix& mix, double firstBeat, const char* melody) {
  std::istringstream tokens(melody);
  std::string token;
  double beat = firstBeat;
  while (tokens >> token) {
    const size_t colon = token.find(':');
    const int note = ParseNote(token.substr(0, colon));
    const double beats = std::stod(token.substr(colon + 1));
    if (note >= 0) Lead(mix, beat, note, beats);
    beat += beats;
  }
  if (beat - firstBeat != 4 * kBeatsPerBar) throw std::logic_error(std::string("melody is not four bars: ") + melody);
}

}  // namespace

void MakeMusicWave(const std::string& path) {
  Mix mix;
  uint32_t seed = 1;
  for (int s = 0; s < static_cast<int>(std::size(kSections)); ++s) {
    const Section& section = kSections[s];
    const double sectionBeat = s * 4.0 * kBeatsPerBar;
    Melody(mix, sectionBeat, section.melody);
    for (int bar = 0; bar < 4; ++bar) {
      const Chord& chord = section.chords[bar];
      const double b = sectionBeat + bar * kBeatsPerBar;
      Pad(mix, b, chord);
      Bass(mix, b, chord.bass, 1.5);
      Bass(mix, b + 1.5, chord.bass, 0.5);
      Bass(mix, b + 2, chord.bass + 7, 1);
      Bass(mix, b + 3, chord.bass + 12, 0.5);
      Bass(mix, b + 3.5, chord.bass + 7, 0.5);
      Kick(mix, b);
      Kick(mix, b + 2);
      for (int eighth = 0; eighth < 8; ++eighth) {
        const bool offBeat = eighth % 2 == 1;
        if (offBeat || section.busyHats) Hat(mix, b + eighth * 0.5, offBeat ? 0.06 : 0.035, seed++);
      }
      if (section.snare) {
        Snare(mix, b + 1, seed++);
        Snare(mix, b + 3, seed++);
      }
    }
  }
  Samples& samples = mix.samples();
  Finish(samples, kRate, 0.89);
  WriteWave(path, samples, kRate);
}

}  // namespace assets
