#include "board/core/daily_puzzle.h"

#include <array>

#include "board/core/stage_solver.h"

namespace board {
namespace {

// Tries before the day is given up; every date tested finds its puzzle within a few.
constexpr int kTries = 400;

// The week grows harder from Monday to Sunday, within the content's levels 2 to 5.
constexpr std::array<int, 7> kLevelOfWeekday = {2, 2, 3, 3, 4, 4, 5};

// A fixed mix, so the seed of a day never depends on anything but the day.
std::uint64_t SeedOf(DayNumber day) {
  return 0xD41C'7E5A'9B13'F00Dull ^ (static_cast<std::uint64_t>(day) * 0x9E37'79B9'7F4A'7C15ull);
}

bool Proven(const GeneratedStage& made, const std::atomic<bool>* stop, std::size_t& solutions) {
  SolveOptions options;
  options.stop = stop;
  const SolveResult result = SolveStage(made.stage, options);
  solutions = result.solutions.size();
  return !result.gave_up && result.answer_found && !result.solutions.empty();
}

}  // namespace

DayNumber DayOfDate(int year, int month, int day) {
  // Days from civil: the year taken to start in March, so the leap day ends it.
  const int y = year - (month <= 2 ? 1 : 0);
  const DayNumber era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = static_cast<int>(y - era * 400);
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CalendarDate DateOfDay(DayNumber day) {
  const DayNumber z = day + 719468;
  const DayNumber era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = static_cast<int>(z - era * 146097);
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  CalendarDate date;
  date.day = doy - (153 * mp + 2) / 5 + 1;
  date.month = mp < 10 ? mp + 3 : mp - 9;
  date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

int WeekdayOf(DayNumber day) {
  // 1970-01-01 was a Thursday.
  const DayNumber w = (day + 3) % 7;
  return static_cast<int>(w < 0 ? w + 7 : w);
}

std::optional<DailyPuzzle> MakeDailyPuzzle(DayNumber day, const std::atomic<bool>* stop) {
  StageRandom random(SeedOf(day));
  const int level = kLevelOfWeekday[WeekdayOf(day)];
  static constexpr std::array<int, 4> kForms = {kFormSquare, kFormTriangle, kFormDigit, kFormSimpleDigit};
  static constexpr std::array<int, 3> kOperations = {kOperationMove, kOperationAdd, kOperationDelete};
  // The day's form and task stay the same over its tries, so a day has one character.
  const int form = kForms[random.Below(static_cast<int>(kForms.size()))];
  const int operation = kOperations[random.Below(static_cast<int>(kOperations.size()))];
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (stop && stop->load(std::memory_order_relaxed)) return std::nullopt;
    std::optional<GeneratedStage> made = MakeStageCandidate(random, level, form, operation);
    if (!made) continue;
    std::size_t solutions = 0;
    if (!Proven(*made, stop, solutions)) continue;
    DailyPuzzle puzzle;
    puzzle.day = day;
    puzzle.stage = std::move(*made);
    puzzle.solutions = solutions;
    return puzzle;
  }
  return std::nullopt;
}

}  // namespace board
