#pragma once

#include <cstdint>

namespace soundgen {

// A tiny seeded noise source (xorshift32): the same seed gives the same
// sound on every machine, so the rendered files never change between builds.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

  // Return the next value, uniform in -1..1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
  }

 private:
  uint32_t state_;
};

}  // namespace soundgen
