// Easing curves of the tweens: each maps progress t in [0, 1] to [0, 1]
// (elastic overshoots on the way), with f(0) = 0 and f(1) = 1.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  EaseOutElastic,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
