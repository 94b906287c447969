#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Return a complete RIFF/WAVE file: one channel of 16-bit PCM at kSampleRate.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);

// Write EncodeWav(samples) to `path`; throw std::runtime_error when the file
// cannot be written whole.
void WriteWav(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace soundgen
