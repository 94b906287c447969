// The puzzle of the day: one stage per date, the same on every run and every device, proven
// solvable before it is offered.
#include "board/core/daily_puzzle.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "board/core/goal.h"
#include "board/core/stage_content_check.h"
#include "board/core/stage_solver.h"

namespace board {
namespace {

struct DateCase {
  int year, month, day;
  DayNumber number;
  int weekday;  // 0 Monday
};

TEST(DailyCalendar, DayNumbersAndWeekdaysOfKnownDates) {
  const DateCase cases[] = {{1970, 1, 1, 0, 3},       {1969, 12, 31, -1, 2},    {2000, 2, 29, 11016, 1},
                            {2000, 3, 1, 11017, 2},   {2026, 12, 24, 20811, 3}, {2100, 3, 1, 47541, 0},
                            {1900, 1, 1, -25567, 0}};
  for (const DateCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    EXPECT_EQ(DayOfDate(c.year, c.month, c.day), c.number);
    EXPECT_EQ(WeekdayOf(c.number), c.weekday);
    const CalendarDate back = DateOfDay(c.number);
    EXPECT_EQ(back.year, c.year);
    EXPECT_EQ(back.month, c.month);
    EXPECT_EQ(back.day, c.day);
  }
}

TEST(DailyPuzzle, OneDateGivesTheSameStageOnTwoRunsAndTheNextDateAnother) {
  const DayNumber today = DayOfDate(2026, 12, 24);
  const auto first = MakeDailyPuzzle(today);
  const auto second = MakeDailyPuzzle(today);
  const auto tomorrow = MakeDailyPuzzle(today + 1);
  ASSERT_TRUE(first && second && tomorrow);
  EXPECT_EQ(first->stage, second->stage);
  EXPECT_EQ(first->day, today);
  EXPECT_NE(first->stage.stage, tomorrow->stage.stage);
}

TEST(DailyPuzzle, ThousandConsecutiveDatesEachGiveADistinctProvenSolvableStage) {
  const DayNumber start = DayOfDate(2026, 12, 24);
  std::set<std::pair<Bits, int>> seen;
  for (DayNumber day = start; day < start + 1000; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    const auto puzzle = MakeDailyPuzzle(day);
    ASSERT_TRUE(puzzle);
    const Stage& stage = puzzle->stage.stage;
    // Proven again here by the solver, independently of the maker's own proof.
    const SolveResult solved = SolveStage(stage);
    ASSERT_FALSE(solved.gave_up);
    ASSERT_FALSE(solved.solutions.empty());
    EXPECT_TRUE(solved.answer_found);
    EXPECT_EQ(solved.solutions.size(), puzzle->solutions);
    // Not solved before the first move, and fit for the board as shipped stages are.
    EXPECT_FALSE(CheckGoal(stage, stage.initial, FinalMatchCounter(stage)).solved);
    std::vector<StageFault> faults;
    CheckStageContent("daily", stage, faults);
    EXPECT_TRUE(faults.empty()) << faults.front().message;
    // Mondays are easiest, Sundays hardest.
    constexpr std::array<int, 7> kLevelOfWeekday = {2, 2, 3, 3, 4, 4, 5};
    EXPECT_EQ(puzzle->stage.level, kLevelOfWeekday[WeekdayOf(day)]);
    if (stage.form == kFormSimpleDigit) {
      EXPECT_FALSE(puzzle->stage.title_en.empty() || puzzle->stage.title_jp.empty());
    }
    seen.insert({stage.initial, stage.form * 10 + stage.operation});
  }
  // Days repeat a figure and task now and then (small figures of the easy days), never often.
  EXPECT_GT(seen.size(), 850u);
}

TEST(DailyPuzzle, ARaisedStopFlagEndsTheMakingWithNothing) {
  const std::atomic<bool> stop{true};
  EXPECT_FALSE(MakeDailyPuzzle(DayOfDate(2026, 12, 24), &stop));
}

}  // namespace
}  // namespace board
