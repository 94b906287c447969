// Cost of a whole exhaustive solve: the two stages that once kept the fast search busy for
// seconds, and the shipped stage that takes it the most work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "board/core/stage.h"
#include "board/core/stage_solver.h"

namespace {

// Throws with the path and the decoder's message when the bytes are not a stage, which stops the
// run instead of timing a wrong board.
board::Stage Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. A file that cannot be opened gives an empty vector, which is left to DecodeStage
  // to judge.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  board::StageDecodeResult decoded = board::DecodeStage(bytes);
  if (!decoded.stage) throw std::runtime_error(path.string() + ": " + decoded.error);
  return *decoded.stage;
}

// The shipped stage whose fast solve does the most work.
board::Stage HardestShippedStage() {
  board::Stage hardest;
  std::uint64_t most = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SHIPPED_STAGES_DIR)) {
    const std::string name = entry.path().filename().string();
    // Names with "title" or a dot in them are passed over before Load, so they are neither decoded
    // nor able to end the scan with its exception.
    if (name.find("title") != std::string::npos || name.find('.') != std::string::npos) continue;
    const board::Stage stage = Load(entry.path());
    const std::uint64_t work = board::SolveStage(stage).work;
    // Stages are ranked by the solver's own work count, not by elapsed time. On a tie the one met
    // first stays, and directory order is unspecified.
    if (work > most) {
      most = work;
      hardest = stage;
    }
  }
  return hardest;
}

void RunSolve(benchmark::State& state, const board::Stage& stage) {
  std::uint64_t work = 0;
  for (auto _ : state) {
    const board::SolveResult result = board::SolveStage(stage);
    // Overwritten on each pass, not summed, so the counter shows the work of one solve however
    // many iterations ran.
    work = result.work;
    benchmark::DoNotOptimize(result);
  }
  state.counters["work"] = static_cast<double>(work);
}

void BM_SolveTriangleMove3Goal30(benchmark::State& state) {
  RunSolve(state, Load(std::filesystem::path(UNUSUAL_STAGES_DIR) / "tri_move3_slow"));
}
void BM_SolveFullSquares31x9Delete3(benchmark::State& state) {
  RunSolve(state, Load(std::filesystem::path(UNUSUAL_STAGES_DIR) / "sq31x9_full_delete3_slow"));
}
// The scan solves each candidate once before the timed loop begins. The library may call this
// function several times while settling the iteration count, and each call repeats the scan.
void BM_SolveHardestShippedStage(benchmark::State& state) { RunSolve(state, HardestShippedStage()); }

BENCHMARK(BM_SolveTriangleMove3Goal30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveFullSquares31x9Delete3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveHardestShippedStage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
