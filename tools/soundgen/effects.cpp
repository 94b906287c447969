/*
 * Synthesizes the short game effects and maps each effect to its file name and its renderer. The
 * sounds are built from instrument notes, plain sines and filtered noise with fixed seeds. Each
 * one is scaled to its own peak once all layers are mixed, and then its tail is faded out. The two
 * switches at the end cover the same enum and have to grow together.
 */
#include "tools/soundgen/effects.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/filters.h"
#include "tools/soundgen/instruments.h"
#include "tools/soundgen/noise.h"

namespace soundgen {
namespace {


// A bright little fanfare: a quick rising C major arpeggio onto a held top C.
Signal Clear() {
  // Starts empty and gets its length from the notes mixed in. They begin at 0, 0.09, 0.18 and 0.27
  // seconds, and the last one is held.
  Signal out;
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    const double length = last ? 0.6 : 0.08;
    const int at = SamplesFor(0.09 * i);
    MixInto(out, RenderNote(Instrument::Pulse, MidiToHz(notes[i]), length, 0.9f), at, 0.35f);
    MixInto(out, RenderNote(Instrument::Marimba, MidiToHz(notes[i]), length, 0.9f), at, 0.5f);
  }
  // The start of the fourth note, 3 x 0.09, so the chord and the bell land on the held top note.
  // Change both together.
  const int held = SamplesFor(0.27);
  MixInto(out, RenderNote(Instrument::Pulse, MidiToHz(76), 0.55, 0.8f), held, 0.18f);
  MixInto(out, RenderNote(Instrument::Pulse, MidiToHz(79), 0.55, 0.8f), held, 0.18f);
  MixInto(out, RenderNote(Instrument::Bell, MidiToHz(96), 0.3, 0.8f), held, 0.12f);
  NormalizePeak(out, 0.8f);
  FadeOutTail(out, 0.04);
  return out;
}

// A soft blip that drops a little in pitch.
Signal Select() {
  Signal out(SamplesFor(0.09));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Falls from 1500 Hz towards 1100 Hz. Since the pitch changes, the phase is summed up sample
    // by sample; multiplying the current pitch by t would bend the tone wrongly.
    const double hz = 1100.0 + 400.0 * std::exp(-t / 0.012);
    const double p = kTwoPi * phase;
    out[i] = static_cast<float>(Ramp(t, 0.001) * std::exp(-t / 0.016) * (std::sin(p) + 0.15 * std::sin(2.0 * p)));
    phase += hz / kSampleRate;
  }
  NormalizePeak(out, 0.55f);
  FadeOutTail(out, 0.01);
  return out;
}

// A sparkle: high pings running up a pentatonic scale over a breath of shimmer.
Signal Hint() {
  Signal out(SamplesFor(0.85), 0.0f);
  const int notes[] = {84, 88, 91, 93, 96, 100};
  for (int n = 0; n < 6; ++n) {
    const double hz = MidiToHz(notes[n]);
    Signal ping(SamplesFor(0.5));
    for (size_t i = 0; i < ping.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      ping[i] = static_cast<float>(Ramp(t, 0.001) * std::exp(-t / 0.12) *
                                   (std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2.0 * hz * t)));
    }
    // The last ping starts at 0.275 seconds and ends at 0.775, inside the 0.85 seconds of the
    // buffer. The gain falls from 1.0 to 0.6 along the way.
    MixInto(out, ping, SamplesFor(0.055 * n), 1.0f - 0.08f * n);
  }
  Noise noise(7);
  BandPass shimmer(7000.0, 3.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Half a sine: silent at the start, fullest at 0.3 seconds and back to zero at 0.6, where the
    // clamp holds it.
    const double swell = std::sin(std::numbers::pi * std::min(1.0, t / 0.6));
    out[i] += static_cast<float>(0.25 * swell * shimmer.Step(noise.Next()));
  }
  NormalizePeak(out, 0.6f);
  FadeOutTail(out, 0.05);
  return out;
}

// A wooden tick with a short airy whoosh after it.
Signal Move() {
  Signal out(SamplesFor(0.16));
  Noise noise(3);
  BandPass click(3000.0, 1.5);
  BandPass air(800.0, 1.2);
  constexpr double kWood = 1050.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Partials at 1050, 2520 and 4095 Hz, which are not whole multiples of each other. The higher
    // ones die away sooner, so the tick starts bright and ends dull.
    const double wood = std::sin(kTwoPi * kWood * t) * std::exp(-t / 0.03) +
                        0.5 * std::sin(kTwoPi * 2.4 * kWood * t) * std::exp(-t / 0.015) +
                        0.25 * std::sin(kTwoPi * 3.9 * kWood * t) * std::exp(-t / 0.008);
    const float grain = noise.Next();
    const double tap = 1.5 * click.Step(grain) * std::exp(-t / 0.004);
    // Sweeps the centre from 800 to 2500 Hz in 80 ms. Retuning keeps the filter's state, so the
    // sweep runs on without restarting the filter.
    air.Tune(800.0 + 1700.0 * std::min(1.0, t / 0.08), 1.2);
    // The swell is back at zero after 0.15 seconds, just before the buffer ends.
    const double whoosh = 0.5 * air.Step(grain) * std::sin(std::numbers::pi * std::min(1.0, t / 0.15));
    out[i] = static_cast<float>(Ramp(t, 0.0008) * (wood + tap + whoosh));
  }
  NormalizePeak(out, 0.6f);
  FadeOutTail(out, 0.015);
  return out;
}

// One dull, dropping bonk.
Signal Bonk(double hz) {
  Signal out(SamplesFor(0.14));
  OnePoleLowPass dull(600.0);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double p = kTwoPi * phase;
    // The first odd harmonics at 1/n strength, as in a square wave; the low-pass then takes off
    // the edge.
    const double buzz = std::sin(p) + std::sin(3.0 * p) / 3.0 + std::sin(5.0 * p) / 5.0 + std::sin(7.0 * p) / 7.0;
    out[i] = dull.Step(static_cast<float>(Ramp(t, 0.002) * std::exp(-t / 0.07) * (std::sin(p) + 0.6 * buzz)));
    // The pitch sinks from hz towards 0.65 of it, for example from 170 to about 110 Hz.
    phase += hz * (0.65 + 0.35 * std::exp(-t / 0.04)) / kSampleRate;
  }
  FadeOutTail(out, 0.01);
  return out;
}

// A low "bup-bup": the press was refused.
Signal NoMove() {
  Signal out;
  MixInto(out, Bonk(170.0), 0, 1.0f);
  // Starts 10 ms before the first bonk ends, while that one is fading out. Bonk leaves its level
  // unscaled so that both can be scaled together here.
  MixInto(out, Bonk(153.0), SamplesFor(0.13), 0.9f);
  NormalizePeak(out, 0.55f);
  FadeOutTail(out, 0.01);
  return out;
}

}  // namespace

std::string EffectName(Effect effect) {
  switch (effect) {
    case Effect::Clear: return "se_clear";
    case Effect::Select: return "se_select";
    case Effect::Hint: return "se_hint";
    case Effect::Move: return "se_move";
    case Effect::NoMove: return "se_no_move";
  }
  // Reached only for a value outside the enum. Without a default case, compilers can warn when a
  // new effect is not handled.
  return {};
}

Signal RenderEffect(Effect effect) {
  switch (effect) {
    case Effect::Clear: return Clear();
    case Effect::Select: return Select();
    case Effect::Hint: return Hint();
    case Effect::Move: return Move();
    case Effect::NoMove: return NoMove();
  }
  return {};
}

}  // namespace soundgen
