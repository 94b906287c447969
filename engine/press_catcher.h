// Takes every press that reaches its object (or bubbles up to it from a child)
// and tells a listener; the press goes no further.
#pragma once

#include <functional>

#include "engine/game_object.h"
#include "engine/input.h"

namespace engine {

class PressCatcher : public Component {
 public:
  std::function<void()> onPress;
  bool OnPointerDown(PointerEvent&) override {
    if (onPress) onPress();
    return true;
  }
};

}  // namespace engine
