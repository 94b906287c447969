/*
 * Checks Evaluate against known points of the easing curves: the two ends, the midpoint, progress
 * outside 0 to 1, and the overshoot of the elastic curve.
 */
#include "engine/easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CurveCase {
  const char* name;
  Ease ease;
  float middle;  // value at t = 0.5
};

// Middle values of the standard curves.
const CurveCase kCurves[] = {
    {"linear", Ease::Linear, 0.5f},
    {"in expo", Ease::EaseInExpo, 0.03125f},
    {"out expo", Ease::EaseOutExpo, 0.96875f},
    {"in-out expo", Ease::EaseInOutExpo, 0.5f},
    {"in circ", Ease::EaseInCirc, 0.1339746f},
    {"out circ", Ease::EaseOutCirc, 0.8660254f},
    {"in-out circ", Ease::EaseInOutCirc, 0.5f},
    {"out elastic", Ease::EaseOutElastic, 1.015625f},
};

TEST(Easing, EveryCurveStartsAtZeroPassesItsMiddleAndEndsAtOne) {
  for (const auto& c : kCurves) {
    SCOPED_TRACE(c.name);
    // The ends are compared closely because a bare exponential misses them: 2^-10 is about 0.001
    // at the start, not 0.
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    // For example, in expo gives 2^(10 * 0.5 - 10) = 2^-5 = 0.03125.
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.middle, 1e-5f);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
  }
}

TEST(Easing, ProgressOutsideTheRangeIsClamped) {
  // Without clamping, 1 - 2^(-10 * -1) would give -1023 here.
  EXPECT_FLOAT_EQ(Evaluate(Ease::EaseOutExpo, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::EaseInExpo, 2.0f), 1.0f);
}

TEST(Easing, ElasticOvershootsBeforeSettling) {
  float highest = 0;
  for (int i = 0; i <= 100; ++i) highest = std::max(highest, Evaluate(Ease::EaseOutElastic, i / 100.0f));
  EXPECT_GT(highest, 1.0f);
}

}  // namespace
}  // namespace engine
