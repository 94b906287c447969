/*
 * Builds and finishes sounds held as float samples: parts are summed into a mix or a loop, level
 * and tail are adjusted in place, and ToPcm16 makes a separate integer copy. Mixing does not limit
 * the sum, so it may pass full scale until NormalizePeak scales it or ToPcm16 clamps it.
 */
#include "tools/soundgen/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

int SamplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

void MixInto(Signal& mix, const Signal& part, int offset, float gain) {
  if (mix.size() < offset + part.size()) mix.resize(offset + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += gain * part[i];
}

void MixIntoLoop(Signal& loop, const Signal& part, long offset, float gain) {
  const long length = static_cast<long>(loop.size());
  if (length == 0) return;
  // The remainder of a negative offset is negative or zero in C++, so the length is added and the
  // remainder taken again: -3 in a loop of 10 gives 7.
  long at = ((offset % length) + length) % length;
  for (float sample : part) {
    loop[at] += gain * sample;
    if (++at == length) at = 0;
  }
}

void NormalizePeak(Signal& signal, float peak) {
  float loudest = 0.0f;
  for (float sample : signal) loudest = std::max(loudest, std::fabs(sample));
  if (loudest == 0.0f) return;
  const float scale = peak / loudest;
  for (float& sample : signal) sample *= scale;
}

void FadeOutTail(Signal& signal, double seconds) {
  const size_t fade = std::min(signal.size(), static_cast<size_t>(SamplesFor(seconds)));
  if (fade == 0) return;
  const size_t start = signal.size() - fade;
  for (size_t i = 0; i < fade; ++i) {
    // Reaches exactly zero on the last sample.
    const double x = static_cast<double>(i + 1) / fade;
    signal[start + i] *= static_cast<float>(0.5 * (1.0 + std::cos(std::numbers::pi * x)));
  }
}

std::vector<int16_t> ToPcm16(const Signal& signal) {
  std::vector<int16_t> pcm(signal.size());
  for (size_t i = 0; i < signal.size(); ++i) {
    const float clamped = std::clamp(signal[i], -1.0f, 1.0f);
    // Scaling both signs by 32767 keeps the range symmetric: -1 becomes -32767, and -32768 does
    // not occur.
    pcm[i] = static_cast<int16_t>(std::lround(clamped * 32767.0f));
  }
  return pcm;
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace soundgen
