#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board/core/daily_puzzle.h"

namespace menus {

// The puzzle of the day chosen on the home screen for the game screen, kept across the scene
// change as the level and stage selection is; empty when a stage of the levels is played.
struct DailySelection {
  static inline std::shared_ptr<const board::DailyPuzzle> playing;
  // Tests and scripted runs fix the day; otherwise it is the device's local date.
  static inline std::optional<board::DayNumber> todayOverride;
};

// Return today's day number in local time (or the fixed day).
board::DayNumber Today();

}  // namespace menus
