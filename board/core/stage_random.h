#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace board {

// A seeded generator of our own (splitmix64), so a seed means the same stages everywhere the
// standard integer types behave alike.
class StageRandom {
 public:
  explicit StageRandom(std::uint64_t seed) : state_(seed) {}

  // Return the next 64 random bits.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Return a number from 0 to n - 1 (0 when n is at most 1).
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // Return a number from low to high, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // Return true with the given chance in percent.
  bool Chance(int percent) { return Below(100) < percent; }
  // Put the items in a random order.
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Below(i + 1)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace board
