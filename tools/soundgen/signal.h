#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

namespace soundgen {

// Every clip the game ships is mono 16-bit PCM at this rate.
inline constexpr int kSampleRate = 44100;

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A linear rise from silence to full over `attack` seconds, then full.
inline double Ramp(double t, double attack) { return t < attack ? t / attack : 1.0; }

// Samples in full scale -1..1 while a sound is being built.
using Signal = std::vector<float>;

// Return the number of samples that span `seconds`, rounded to the nearest.
int SamplesFor(double seconds);

// Add `part` into `mix` starting at sample `offset`, scaled by `gain`;
// the mix grows when the part runs past its end.
void MixInto(Signal& mix, const Signal& part, int offset, float gain);

// Add `part` into a loop of mix.size() samples starting at `offset`; what
// runs past the end of the loop wraps round to its start.
void MixIntoLoop(Signal& loop, const Signal& part, long offset, float gain);

// Scale so that the loudest sample has magnitude `peak` (silence stays silent).
void NormalizePeak(Signal& signal, float peak);

// Fade the last `seconds` of the signal to exact silence on a half cosine.
void FadeOutTail(Signal& signal, double seconds);

// Convert to 16-bit samples, clamping anything beyond full scale.
std::vector<int16_t> ToPcm16(const Signal& signal);

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(double note);

}  // namespace soundgen
