// Cost of the puzzle of the day as the home screen makes it: generated from the date and
// proven by the solver. Each run makes the puzzles of 100 consecutive dates; the median and
// the slowest single date are reported as counters (milliseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/core/daily_puzzle.h"

namespace {

void BM_DailyPuzzle100Dates(benchmark::State& state) {
  const board::DayNumber first = board::DayOfDate(2026, 12, 24);
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (board::DayNumber day = first; day < first + 100; ++day) {
      const auto start = std::chrono::steady_clock::now();
      auto puzzle = board::MakeDailyPuzzle(day);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      benchmark::DoNotOptimize(puzzle);
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
}

// One date's puzzle, for a per-call time from the library itself.
void BM_DailyPuzzleOneDate(benchmark::State& state) {
  board::DayNumber day = board::DayOfDate(2026, 12, 24);
  for (auto _ : state) {
    auto puzzle = board::MakeDailyPuzzle(day++);
    benchmark::DoNotOptimize(puzzle);
    if (day >= board::DayOfDate(2026, 12, 24) + 100) day = board::DayOfDate(2026, 12, 24);
  }
}

BENCHMARK(BM_DailyPuzzle100Dates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyPuzzleOneDate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
