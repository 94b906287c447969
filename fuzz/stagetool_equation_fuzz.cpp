// Any bytes as the text of `stagetool equation TEXT --move K` (the first byte picks the operation
// and K): read as an equation stage or refused with why, never a crash; an equation read is
// solved, within a small work limit to keep each input fast, and every equation it reaches, as
// written back, reads again as the same figure.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/core/stage.h"
#include "board/core/stage_solver.h"
#include "board/core/equation_text.h"

namespace {

// Write row 0 as text and read it back as a stage of the same kind: the same row, or no equation.
void CheckWrittenBack(const board::Stage& stage, std::uint64_t row) {
  const std::string text = board::FormatEquation(stage, row);
  if (text.find('?') != std::string::npos) return;  // strokes that form no digit: not text
  const board::ParsedEquation again = board::ParseEquation(text, stage.operation, stage.ope_num);
  if (again.stage && again.stage->initial.at(0) != row) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int operation = board::kOperationAdd + data[0] % 3;
  const int count = 1 + (data[0] / 3) % 9;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const board::ParsedEquation parsed = board::ParseEquation(text, operation, count);
  if (!parsed.stage) {
    if (parsed.error.empty()) __builtin_trap();
    return 0;
  }
  if (board::CheckBoardLimits(*parsed.stage)) __builtin_trap();
  CheckWrittenBack(*parsed.stage, parsed.stage->initial.at(0));
  board::SolveOptions options;
  options.work_limit = 20'000;
  for (const board::Bits& end : board::SolveStage(*parsed.stage, options).solutions) CheckWrittenBack(*parsed.stage, end.at(0));
  return 0;
}
