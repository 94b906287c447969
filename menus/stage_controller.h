#pragma once

#include <array>

namespace menus {

// The stage select's process-wide state: the current stage and the stages with a reward.
class StageController {
 public:
  static inline int now = 0;  // current stage index within the level, 0 to 49
  // 1-based stage numbers, in every level: a first clear gives one hint.
  static constexpr std::array<int, 5> hintStages = {10, 20, 30, 40, 50};
  // 1-based stage numbers, in every level: a first clear asks for a review.
  static constexpr std::array<int, 3> reviewStages = {7, 27, 47};
};

}  // namespace menus
