/*
 * Renders single notes and drum hits as sample buffers. Held voices follow an envelope that
 * depends on the written length, while struck voices ring with their own decay up to a cap.
 * Partials, phases and filters carry state from one sample to the next, so the loops have to step
 * them exactly once per sample and in order. RenderNote and RenderDrum pick the voice and fade the
 * end of whatever it returns.
 */
#include "tools/soundgen/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "tools/soundgen/filters.h"
#include "tools/soundgen/noise.h"

namespace soundgen {
namespace {

// Partials above this are left out: they would fold back as harsh aliases.
constexpr double kHighestPartial = 18000.0;

// Attack, decay, sustain level and release of a held voice.
struct Adsr {
  // Attack, decay and release are in seconds; sustain is a level relative to the peak of 1.
  double attack;
  double decay;
  double sustain;
  double release;

  double Held(double t) const {
    if (t < attack) return t / attack;
    // Falls in a straight line from 1 to the sustain level. With attack 0.006, decay 0.09 and
    // sustain 0.6, time 0.051 is halfway down and gives 0.8.
    if (t < attack + decay) return 1.0 - (1.0 - sustain) * (t - attack) / decay;
    return sustain;
  }

  // Level at time t of a note whose key is let go at `gate`.
  double At(double t, double gate) const {
    // The release starts from the level reached at the gate, not from the sustain level, so a note
    // let go during its attack does not jump. It reaches zero at gate + release, which is why held
    // voices add the release to their buffer length.
    if (t < gate) return Held(t);
    return Held(gate) * std::max(0.0, 1.0 - (t - gate) / release);
  }
};

// A struck voice rings for its own decay, not for the written length.
double RingLength(double seconds, double extra, double cap) { return std::min(seconds + extra, cap); }

// A sine partial that fades exponentially, stepped by rotating a phasor:
// much cheaper than calling sin and exp for every sample.
class DampedPartial {
 public:
  // The length of the step factor makes the partial fall to 1/e in tau seconds, and its angle is
  // the phase advance per sample. The value starts on the imaginary axis, so the first output is
  // the full amplitude; the voices multiply by Ramp to soften that start.
  DampedPartial(double hz, double tau, double amplitude)
      : step_(std::polar(std::exp(-1.0 / (tau * kSampleRate)), kTwoPi * hz / kSampleRate)), value_(0.0, amplitude) {}

  // Return this sample's value and advance to the next.
  double Next() {
    const double out = value_.imag();
    value_ *= step_;
    return out;
  }

 private:
  std::complex<double> step_;
  std::complex<double> value_;
};

// Sum of partials, with each partial above kHighestPartial left out.
class PartialBank {
 public:
  void Add(double hz, double tau, double amplitude) {
    if (hz < kHighestPartial) partials_.emplace_back(hz, tau, amplitude);
  }

  double Next() {
    double sum = 0.0;
    for (DampedPartial& partial : partials_) sum += partial.Next();
    return sum;
  }

 private:
  std::vector<DampedPartial> partials_;
};

Signal Marimba(double hz, double seconds, float velocity) {
  // Lower bars ring longer: 262 Hz gives 0.45 seconds, four times that pitch gives 0.225, and the
  // clamp holds the extremes.
  const double tau = std::clamp(0.45 * std::sqrt(262.0 / hz), 0.12, 0.8);
  PartialBank bar;
  bar.Add(hz, tau, 1.0);
  bar.Add(3.99 * hz, 0.2 * tau, 0.22);
  // Adds the decay rates of the bar and of a 15 ms click, so this partial dies in under 15 ms
  // whatever the pitch.
  bar.Add(10.0 * hz, 0.015 * tau / (tau + 0.015), 0.05);
  // The cap of six time constants cuts the tone where it has fallen to about 0.25 percent.
  Signal out(SamplesFor(RingLength(std::max(seconds, 0.2), 0.45, 6.0 * tau)));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(velocity * Ramp(t, 0.0015) * bar.Next());
  }
  return out;
}

// Band-limited step correction (PolyBLEP) for the pulse wave's edges.
double PolyBlep(double phase, double step) {
  // Just after an edge the correction rises from -1 to 0, and just before one it rises from 0 to
  // 1. For a jump from -1 to 1 both sides thus meet at 0, which rounds the step over two samples.
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    const double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

Signal Pulse(double hz, double seconds, float velocity) {
  const Adsr envelope{0.006, 0.09, 0.6, 0.07};
  constexpr double kDuty = 0.3;
  Signal out(SamplesFor(seconds + envelope.release));
  OnePoleLowPass soften(std::min(5.0 * hz, 7000.0));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Vibrato sets in after 0.18 seconds and takes 0.2 seconds to reach its depth of 0.4 percent,
    // so short notes stay steady.
    const double vibrato = 1.0 + 0.004 * std::min(1.0, std::max(0.0, t - 0.18) / 0.2) * std::sin(kTwoPi * 5.5 * t);
    const double step = hz * vibrato / kSampleRate;
    double wave = phase < kDuty ? 1.0 : -1.0;
    wave += PolyBlep(phase, step);
    // The falling edge sits at phase 0.3. Shifting the phase by 1 - 0.3 moves that edge to the
    // wrap point where PolyBlep expects it, and the sign is reversed because the wave drops there.
    wave -= PolyBlep(std::fmod(phase + 1.0 - kDuty, 1.0), step);
    wave -= 2.0 * kDuty - 1.0;  // the pulse's own offset from zero
    out[i] = soften.Step(static_cast<float>(velocity * envelope.At(t, seconds) * wave));
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
  }
  return out;
}

Signal Triangle(double hz, double seconds, float velocity) {
  const Adsr envelope{0.004, 0.12, 0.75, 0.05};
  Signal out(SamplesFor(seconds + envelope.release));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The quarter-turn offset makes the wave start at zero and rise: phase 0.25 gives 1 - 4 x 0.25
    // = 0.
    const double phase = std::fmod(hz * t + 0.25, 1.0);
    const double wave = 1.0 - 4.0 * std::fabs(phase - 0.5);
    out[i] = static_cast<float>(velocity * envelope.At(t, seconds) * wave);
  }
  return out;
}

Signal Bell(double hz, double seconds, float velocity) {
  Signal out(SamplesFor(RingLength(seconds, 0.8, 2.2)));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The depth of the frequency modulation fades faster than the loudness, so the strike is
    // bright and the ring grows purer.
    const double index = 1.6 * std::exp(-t / 0.22);
    const double s = std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * 3.5 * hz * t));
    out[i] = static_cast<float>(velocity * Ramp(t, 0.001) * std::exp(-t / 0.6) * s);
  }
  return out;
}

Signal Harp(double hz, double seconds, float velocity) {
  const double body = std::sqrt(262.0 / hz);
  PartialBank string;
  // Higher harmonics are weaker and die sooner. At 262 Hz the first has a time constant of 1.1
  // seconds, the second 1.1 / 1.7, or about 0.65 seconds, at 0.41 of the strength.
  for (int k = 1; k <= 8; ++k) string.Add(k * hz, 1.1 * body / (1.0 + 0.7 * (k - 1)), std::pow(k, -1.3));
  Signal out(SamplesFor(RingLength(seconds, 0.9, 2.8)));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(0.7 * velocity * Ramp(t, 0.002) * string.Next());
  }
  return out;
}

Signal Flute(double hz, double seconds, float velocity) {
  const Adsr envelope{0.04, 0.1, 0.85, 0.12};
  Signal out(SamplesFor(seconds + envelope.release));
  // Seeded from the pitch, so a note gets the same seed each time it is rendered while other
  // pitches get another one.
  Noise breath(static_cast<uint32_t>(hz * 1000.0));
  BandPass breathColour(2.0 * hz, 2.0);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double vibrato = 1.0 + 0.005 * std::min(1.0, std::max(0.0, t - 0.25) / 0.3) * std::sin(kTwoPi * 5.0 * t);
    const double p = kTwoPi * phase;
    const double s = std::sin(p) + 0.18 * std::sin(2.0 * p) + 0.06 * std::sin(3.0 * p) +
                     0.25 * breathColour.Step(breath.Next());
    out[i] = static_cast<float>(velocity * envelope.At(t, seconds) * s);
    phase += hz * vibrato / kSampleRate;
  }
  return out;
}

// The seed is unused because this drum has no noise in it. The pitch drops from 130 Hz towards 45
// Hz.
Signal Kick(uint32_t) {
  Signal out(SamplesFor(0.32));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(Ramp(t, 0.001) * std::exp(-t / 0.13) * std::sin(kTwoPi * phase));
    phase += (45.0 + 85.0 * std::exp(-t / 0.035)) / kSampleRate;
  }
  return out;
}

Signal Snare(uint32_t seed) {
  Signal out(SamplesFor(0.24));
  Noise noise(seed);
  BandPass colour(2200.0, 0.8);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double rattle = 1.6 * colour.Step(noise.Next()) * std::exp(-t / 0.06);
    const double body = 0.5 * std::sin(kTwoPi * 190.0 * t) * std::exp(-t / 0.045);
    out[i] = static_cast<float>(Ramp(t, 0.001) * (rattle + body));
  }
  return out;
}

// Shared by the hat and the shaker, which differ only in the numbers passed: the hat starts almost
// at once, the shaker swells for 12 ms.
Signal NoiseHit(uint32_t seed, double seconds, double centreHz, double q, double attack, double tau) {
  Signal out(SamplesFor(seconds));
  Noise noise(seed);
  BandPass colour(centreHz, q);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The clamp holds the decay at 1 until the attack is over, so the two do not overlap.
    out[i] = static_cast<float>(2.0 * Ramp(t, attack) * std::exp(-std::max(0.0, t - attack) / tau) *
                                colour.Step(noise.Next()));
  }
  return out;
}

}  // namespace

Signal RenderNote(Instrument instrument, double hz, double seconds, float velocity) {
  Signal out;
  switch (instrument) {
    case Instrument::Marimba: out = Marimba(hz, seconds, velocity); break;
    case Instrument::Pulse: out = Pulse(hz, seconds, velocity); break;
    case Instrument::Triangle: out = Triangle(hz, seconds, velocity); break;
    case Instrument::Bell: out = Bell(hz, seconds, velocity); break;
    case Instrument::Harp: out = Harp(hz, seconds, velocity); break;
    case Instrument::Flute: out = Flute(hz, seconds, velocity); break;
  }
  // Struck voices may be cut by their cap while still sounding, and the fade keeps that cut from
  // clicking.
  FadeOutTail(out, 0.02);
  return out;
}

Signal RenderDrum(Drum drum, uint32_t seed) {
  Signal out;
  switch (drum) {
    case Drum::Kick: out = Kick(seed); break;
    case Drum::Snare: out = Snare(seed); break;
    case Drum::Hat: out = NoiseHit(seed, 0.07, 8000.0, 0.7, 0.0005, 0.016); break;
    case Drum::Shaker: out = NoiseHit(seed, 0.11, 6000.0, 1.2, 0.012, 0.035); break;
  }
  FadeOutTail(out, 0.01);
  return out;
}

}  // namespace soundgen
