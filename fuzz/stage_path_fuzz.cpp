// Any bytes as a stage resource followed by a board bitmap: the whole path the game runs on a
// stage (decode, board limits, position keys, layout, the goal test on the start, the answer
// and on any bitmap), the solver, whose fast search must find exactly what brute force finds
// whenever both finish within a small budget, and the rules of the stage in play driven by
// presses, retries, hints and undos, which must stay whole after each.
//
// Input: a 16-bit length n (little-endian), n bytes of stage resource, one byte of tray
// counter, then any number of 64-bit row words of the bitmap to test; the same bytes after the
// counter are read again as presses, one a byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "board/core/board_state.h"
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

// Return true when the rules are whole: the marks are the goal test's, every slot's match is
// its bit, and the tray counter stays within the stage's count.
bool RulesHold(const board::Stage& stage, const board::BoardState& state) {
  const board::GoalResult goal = board::CheckGoal(stage, state.curBits(), state.matchCounter());
  if (goal.progress != state.progress() || goal.solved != state.Solved()) return false;
  for (const board::SlotState& slot : state.Slots()) {
    const bool bit = (board::RowOrZero(state.curBits(), slot.slot.row) >> slot.slot.bit) & 1u;
    if (bit != (slot.match != board::SlotMatch::None)) return false;
  }
  return state.matchCounter() >= 0 && state.matchCounter() <= std::max(stage.ope_num, 0);
}

// Press the rules of the stage with one byte each: the low three bits choose what, the rest
// which slot.
void PlayPresses(const board::Stage& stage, std::span<const std::uint8_t> presses) {
  board::BoardState state(std::make_shared<const board::Stage>(stage));
  if (state.Slots().empty()) return;
  if (!RulesHold(stage, state)) __builtin_trap();
  for (std::uint8_t press : presses.first(std::min<std::size_t>(presses.size(), 256))) {
    const board::SlotValue slot = state.Slots()[(press >> 3) % state.Slots().size()].slot;
    const board::Presser who = press & 1 ? board::Presser::Player : board::Presser::Board;
    const board::BoardState before = state;
    bool step = false;
    switch (press & 7) {
      case 0:
      case 1:
        if (state.CanLift(slot) != board::LiftRule::Allowed) break;
        state.Lift(slot, who);
        step = who == board::Presser::Player;
        break;
      case 2:
      case 3:
        if (!state.CanPlace(slot)) break;
        state.Place(slot, who);
        step = who == board::Presser::Player;
        break;
      case 4: state.Undo(); break;
      case 5: state.Reset(); break;
      case 6: state.BeginHint(); break;
      default: state.PlayHint(); break;
    }
    if (!RulesHold(stage, state)) __builtin_trap();
    if (step) {
      // A player's step taken back gives the rules exactly as they were.
      board::BoardState undone = state;
      if (!undone.Undo() || !(undone == before)) __builtin_trap();
    }
  }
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
  PlayPresses(stage, rest.empty() ? rest : rest.subspan(1));

  board::SolveOptions options;
  options.work_limit = 3000;
  const board::SolveResult fast = board::SolveStage(stage, options);
  options.method = board::SolveMethod::BruteForce;
  const board::SolveResult brute = board::SolveStage(stage, options);
  if (!fast.gave_up && !brute.gave_up && fast.solutions != brute.solutions) __builtin_trap();
  return 0;
}
