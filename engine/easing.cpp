#include "engine/easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The standard curves (as in the common tweening libraries). The exponential
// curves are pinned to exactly 0 and 1 at their ends.
float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float kPi = 3.14159265358979f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::EaseInExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::EaseOutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::EaseInOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::EaseInCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::EaseOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::EaseInOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::EaseOutElastic: {
      if (t == 0 || t == 1) return t;
      const float c4 = (2 * kPi) / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
  }
  return t;
}

}  // namespace engine
