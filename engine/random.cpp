#include "engine/random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Take the draw ourselves so the sequence is the same with every standard library.
  const uint64_t span = static_cast<uint64_t>(maxExclusive - minInclusive);
  return minInclusive + static_cast<int>(gen_() % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
  const double unit = static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740991.0);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine
