#pragma once

#include <algorithm>
#include <vector>

#include <nlohmann/ordered_map.hpp>

namespace progress {

// A dictionary in its stored form: two parallel lists, the i-th key paired
// with the i-th value.
template <class TKey, class TValue>
class Serialization {
 public:
  using Dictionary = nlohmann::ordered_map<TKey, TValue>;

  Serialization() = default;
  explicit Serialization(Dictionary dictionary) : target(std::move(dictionary)) {}

  std::vector<TKey> keys;
  std::vector<TValue> values;
  Dictionary target;  // not stored

  // Fill keys and values from target, in target's order.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : target) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Build target from the first n pairs, n the length of the shorter list.
  void OnAfterDeserialize() {
    target.clear();
    const std::size_t count = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) target[keys[i]] = values[i];
  }
};

}  // namespace progress
