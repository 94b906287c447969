// The game's one random generator: seeded, and replaceable in tests so a
// seed means the same run everywhere.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 20261223) : gen_(seed) {}
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  void Seed(uint64_t seed) { gen_.seed(seed); }

  // The generator the game draws from.
  static Random& Shared();

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
