#include "engine/clock.h"

namespace engine {

void Clock::Tick() {
  unscaledDelta_ = static_cast<float>(step_);
  delta_ = static_cast<float>(step_ * timeScale);
  realtime_ += step_;
  time_ += step_ * timeScale;
  ++frames_;
}

int Clock::Accumulate(double realSeconds) {
  if (realSeconds > 0) pending_ += realSeconds;
  int steps = static_cast<int>(pending_ / step_);
  if (steps > kMaxCatchUpSteps) {
    steps = kMaxCatchUpSteps;
    pending_ = 0;
  } else {
    pending_ -= steps * step_;
  }
  return steps;
}

}  // namespace engine
