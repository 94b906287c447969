// Cost of the game screen's solve of a stage, from the stage load to the result in the main
// thread's hands: the worker thread started, the whole solve, the ordering of the end states,
// and the hand-over. Run on the shipped stage whose solve does the most work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "board/core/stage.h"
#include "board/core/stage_solver.h"
#include "engine/background_job.h"
#include "game/stage_solutions.h"

namespace {

board::Stage SlowestShippedStage(std::string& name) {
  board::Stage slowest;
  std::uint64_t most = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SHIPPED_STAGES_DIR)) {
    const std::string file = entry.path().filename().string();
    if (file.find("title") != std::string::npos || file.find('.') != std::string::npos) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto decoded = board::DecodeStage(bytes);
    if (!decoded.stage) throw std::runtime_error(file + ": " + decoded.error);
    const std::uint64_t work = board::SolveStage(*decoded.stage).work;
    if (work > most) {
      most = work;
      slowest = *decoded.stage;
      name = file;
    }
  }
  return slowest;
}

void BM_InGameSolveOfSlowestShippedStage(benchmark::State& state) {
  std::string name;
  const board::Stage stage = SlowestShippedStage(name);
  state.SetLabel(name);
  engine::BackgroundJob<game::StageSolutions> job;
  std::size_t count = 0;
  for (auto _ : state) {
    job.Start([&stage](const std::atomic<bool>& stop) { return game::SolveForScreen(stage, &stop); });
    std::optional<game::StageSolutions> result;
    while (!(result = job.Take())) std::this_thread::yield();
    count = result->endStates.size();
  }
  state.counters["solutions"] = static_cast<double>(count);
}

BENCHMARK(BM_InGameSolveOfSlowestShippedStage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
