// Any bytes as a stage resource followed by a board bitmap: the whole path the game runs on a
// stage (decode, board limits, position keys, layout, the goal test on the start, the answer
// and on any bitmap), and the solver, whose fast search must find exactly what brute force
// finds whenever both finish within a small budget.
//
// Input: a 16-bit length n (little-endian), n bytes of stage resource, one byte of tray
// counter, then any number of 64-bit row words of the bitmap to test.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "board/core/goal.h"
#include "board/core/shape_search.h"
#include "board/core/slot_layout.h"
#include "board/core/stage.h"
#include "board/core/stage_solver.h"
#include "board/stage_check.h"

namespace {

std::vector<std::uint64_t> ReadWords(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint64_t> words(bytes.size() / 8, 0);
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (int b = 7; b >= 0; --b) words[i] = (words[i] << 8) | bytes[8 * i + b];
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::span<const std::uint8_t> input(data, size);
  const std::size_t length = std::min<std::size_t>(input[0] | (input[1] << 8), size - 2);
  const auto resource = input.subspan(2, length);
  const auto rest = input.subspan(2 + length);
  board::StageDecodeResult decoded = board::DecodeStage(resource);
  if (!decoded.stage) return 0;
  board::Stage& stage = *decoded.stage;
  stage.level = 1;
  stage.stage = 1;
  if (board::CheckStageForBoard(stage)) return 0;
  board::LayOutStage(stage);
  const int counter = rest.empty() ? 0 : static_cast<std::int8_t>(rest[0]);
  const auto bitmap = ReadWords(rest.empty() ? rest : rest.subspan(1));
  board::CheckGoal(stage, stage.initial, counter);
  board::CheckGoal(stage, stage.answer, counter);
  board::CheckGoal(stage, bitmap, counter);
  board::CountShapes(stage, bitmap);
  board::FindCompleteShapes(stage, bitmap);

  board::SolveOptions options;
  options.work_limit = 3000;
  const board::SolveResult fast = board::SolveStage(stage, options);
  options.method = board::SolveMethod::BruteForce;
  const board::SolveResult brute = board::SolveStage(stage, options);
  if (!fast.gave_up && !brute.gave_up && fast.solutions != brute.solutions) __builtin_trap();
  return 0;
}
