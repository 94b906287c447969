// A small table of named parameters, carried by tween callbacks and named
// operations ("go", "x", "y", "rotation", ...).
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/math.h"

namespace engine {

class GameObject;

using ParamValue = std::variant<bool, int, float, std::string, Vec3, GameObject*>;

class Params {
 public:
  Params() = default;
  Params(std::initializer_list<std::pair<const std::string, ParamValue>> init) : values_(init) {}

  Params& Set(const std::string& key, ParamValue value) {
    values_[key] = std::move(value);
    return *this;
  }
  bool Has(const std::string& key) const { return values_.count(key) != 0; }

  // The value stored under key as T; throws std::out_of_range when missing
  // and std::bad_variant_access when of another type.
  template <class T>
  const T& Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) throw std::out_of_range("missing parameter: " + key);
    return std::get<T>(it->second);
  }

 private:
  std::map<std::string, ParamValue> values_;
};

}  // namespace engine
