// How the game's stages are numbered: six levels of fifty, the stages of each level that give a
// hint or ask for a review on their first clear, and where a stage's star is kept.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace progress {

inline constexpr int kLevels = 6;
inline constexpr int kStagesPerLevel = 50;
// The star list keeps a hundred entries a level, so a stage's slot reads as its number; the
// saved list is 650 long (a seventh level's worth of room after the sixth).
inline constexpr int kStarSlotsPerLevel = 100;
inline constexpr std::size_t kStarCount = kLevels * kStarSlotsPerLevel + kStagesPerLevel;

// 1-based stage numbers, in every level: a first clear gives one hint.
inline constexpr std::array<int, 5> kHintStages = {10, 20, 30, 40, 50};
// 1-based stage numbers, in every level: a first clear asks for a review.
inline constexpr std::array<int, 3> kReviewStages = {7, 27, 47};

// Return the star slot of stage `stage` of level `level`, both 0-based.
constexpr std::size_t StarSlot(int level, int stage) {
  return static_cast<std::size_t>(level * kStarSlotsPerLevel + stage);
}

// Return true if the 1-based stage number n gives a hint on its first clear.
constexpr bool IsHintStage(int n) { return std::find(kHintStages.begin(), kHintStages.end(), n) != kHintStages.end(); }
// Return true if the 1-based stage number n asks for a review on its first clear.
constexpr bool IsReviewStage(int n) {
  return std::find(kReviewStages.begin(), kReviewStages.end(), n) != kReviewStages.end();
}

}  // namespace progress
