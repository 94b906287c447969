// Any bytes as a stage resource: decode, and when the board would take the
// stage, lay it out and run the goal test on its start and its answer.
#include <cstddef>
#include <cstdint>
#include <span>

#include "board/core/goal.h"
#include "board/core/slot_layout.h"
#include "board/core/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const board::StageDecodeResult decoded = board::DecodeStage(std::span<const std::uint8_t>(data, size));
  if (!decoded.stage || board::CheckBoardLimits(*decoded.stage)) return 0;
  const board::Stage& stage = *decoded.stage;
  board::LayOutStage(stage);
  board::CheckGoal(stage, stage.initial, 0);
  board::CheckGoal(stage, stage.answer, stage.ope_num);
  return 0;
}
