#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "board/core/stage_generator.h"

namespace board {

// A calendar day as the number of days since 1970-01-01 (negative before it).
using DayNumber = std::int64_t;

// Return the day number of a calendar date (proleptic Gregorian calendar).
DayNumber DayOfDate(int year, int month, int day);

// The calendar date of a day number.
struct CalendarDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};
CalendarDate DateOfDay(DayNumber day);

// Return 0 for Monday up to 6 for Sunday.
int WeekdayOf(DayNumber day);

// The puzzle of one day, made from the day alone, so everyone gets the same stage that day.
struct DailyPuzzle {
  DayNumber day = 0;
  GeneratedStage stage;     // its level is the day's difficulty (Mondays easiest), number 0
  std::size_t solutions = 0;  // end states the solver proved to solve it
};

// Make the day's puzzle: stages from the generator, each solved exhaustively within the solver's
// work limit, the first one that is proven solvable (its stored answer among the solutions) is
// the day's. Nothing when `stop` is raised first, or (never seen) when no try succeeds.
std::optional<DailyPuzzle> MakeDailyPuzzle(DayNumber day, const std::atomic<bool>* stop = nullptr);

}  // namespace board
