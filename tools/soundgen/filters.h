#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/signal.h"

namespace soundgen {

// A one-pole low-pass: softens bright waveforms.
class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(double cutoffHz)
      : coefficient_(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate))) {}

  // Return the filtered value of the next input sample.
  float Step(float input) {
    state_ += coefficient_ * (input - state_);
    return state_;
  }

 private:
  float coefficient_;
  float state_ = 0.0f;
};

// A state-variable band-pass (trapezoidal form, stable at any centre):
// shapes noise into hiss, wood and snare colours.
class BandPass {
 public:
  BandPass(double centreHz, double q) { Tune(centreHz, q); }

  // Move the centre (for sweeps) while keeping the filter's state.
  void Tune(double centreHz, double q) {
    const double g = std::tan(std::numbers::pi * std::min(centreHz, 0.45 * kSampleRate) / kSampleRate);
    const double k = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  // Return the band-passed value of the next input sample.
  float Step(float input) {
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return static_cast<float>(v1);
  }

 private:
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

}  // namespace soundgen
