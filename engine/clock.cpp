/*
 * Turns real time into fixed steps: Accumulate says how many are due, and Tick then advances both
 * clocks by one.
 */
#include "engine/clock.h"

#include <algorithm>

namespace engine {

void Clock::Tick() {
  unscaledDelta_ = static_cast<float>(step_);
  delta_ = static_cast<float>(step_ * timeScale);
  realtime_ += step_;
  time_ += step_ * timeScale;
  ++frames_;
}

void Clock::Skip(double realSeconds) {
  if (realSeconds <= 0) return;
  realtime_ += realSeconds;
  time_ += realSeconds * timeScale;
  pending_ = 0;
}

int Clock::Accumulate(double realSeconds) {
  if (realSeconds > 0) pending_ += realSeconds;
  // A remainder a rounding away from a whole step is that step.
  int steps = static_cast<int>((pending_ + 1e-9) / step_);
  // A 0.2 s stall at 1/60 s is 12 steps; 5 run and the rest is forgotten.
  if (steps > kMaxCatchUpSteps) {
    steps = kMaxCatchUpSteps;
    pending_ = 0;
  } else {
    pending_ = std::max(0.0, pending_ - steps * step_);
  }
  return steps;
}

}  // namespace engine
