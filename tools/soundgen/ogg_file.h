#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/signal.h"

namespace soundgen {

// Qualities on libvorbis's scale (-0.1 to 1). The music at 0.5 is about a seventh of its size
// as 16-bit PCM; the effects are short, sharp attacks that 0.5 smears, and small at any quality.
inline constexpr float kMusicQuality = 0.5f;
inline constexpr float kEffectQuality = 0.9f;

// Return a complete Ogg Vorbis file of one channel at kSampleRate holding `signal` (clamped
// to full scale). The same signal always gives the same bytes, so builds are reproducible.
std::vector<uint8_t> EncodeOgg(const Signal& signal, float quality);

// Write EncodeOgg(signal, quality) to `path`; throw std::runtime_error when the file cannot be
// written whole.
void WriteOgg(const std::string& path, const Signal& signal, float quality);

}  // namespace soundgen
