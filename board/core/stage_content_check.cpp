/*
 * Judges one stage as content and gathers every fault it meets in a list the caller owns.
 * CheckStageContent stops at once if the limits fail, since the later steps rely on them;
 * otherwise it tests bitmaps, layout, start and answer in turn and lets their faults add up. The
 * costly solve runs last, and just for a stage that had no fault so far. CheckLayout needs no
 * stage and can be called by itself.
 */
#include "board/core/stage_content_check.h"

#include <bit>
#include <cmath>
#include <map>
#include <numbers>

#include "board/core/digits.h"
#include "board/core/goal.h"
#include "board/core/position_key.h"
#include "board/core/slot_layout.h"
#include "board/core/stage_solver.h"

namespace board {
namespace {

std::string Hex(std::uint64_t value) {
  static const char* digits = "0123456789ABCDEF";
  std::string text = "0x";
  for (int shift = 60; shift >= 0; shift -= 4) text += digits[(value >> shift) & 0xF];
  return text;
}

// The bits a figure may hold: its slots, and on an equation the operator's fixed stroke, which
// stays as the start has it.
std::vector<std::uint64_t> FigureBits(const Stage& stage) {
  std::vector<std::uint64_t> bits = SlotMasks(stage);
  if (stage.form == kFormDigit && !bits.empty()) {
    const std::uint64_t start = RowOrZero(stage.initial, 0);
    // The bar is looked for first, so the slash counts as the fixed stroke just when the start has
    // no bar. A start with neither adds no bit.
    if ((start >> kOperatorBarBit) & 1) {
      bits[0] |= 1ull << kOperatorBarBit;
    } else if ((start >> kOperatorSlashBit) & 1) {
      bits[0] |= 1ull << kOperatorSlashBit;
    }
  }
  return bits;
}

void CheckSlots(const std::string& name, const Stage& stage, const std::vector<std::uint64_t>& slots,
                std::vector<StageFault>& faults) {
  for (const auto* bitmap : {&stage.initial, &stage.answer}) {
    const char* which = bitmap == &stage.initial ? "initial" : "answer";
    for (std::size_t r = 0; r < bitmap->size(); ++r) {
      // A row beyond the form's slots is compared with 0, so any bit in it is stray. With slots
      // 0110, a row of 1010 leaves 1000.
      const std::uint64_t stray = (*bitmap)[r] & ~RowOrZero(slots, static_cast<int>(r));
      if (stray != 0) {
        faults.push_back({name, std::string(which) + " row " + std::to_string(r) + " has bits outside the form's slots: " + Hex(stray)});
      }
    }
  }
}

}  // namespace

void CheckLayout(const std::string& name, const StageLayout& layout, std::vector<StageFault>& faults) {
  std::map<std::string, std::string> keys;
  for (const auto& entry : layout.entries) {
    const double angle = entry.rotation * std::numbers::pi / 180.0;
    // A match reaches 0.9 times the scale to each side of its centre, upright at rotation 0. At
    // scale 1 and y 2.1 its end is at 3.0 and fits; at y 2.2 it is at 3.1 and is a fault. The 1e-4
    // below absorbs rounding.
    const double half = 0.9 * layout.match_scale;
    const double dx = std::abs(std::sin(angle)) * half;
    const double dy = std::abs(std::cos(angle)) * half;
    if (std::abs(entry.x) + dx > kBoardHalfWidth + 1e-4 || std::abs(entry.y) + dy > kBoardHalfHeight + 1e-4) {
      faults.push_back({name, "match at " + GetPositionBitMapKey(entry.x, entry.y) + " reaches outside the board"});
    }
    // Entries of other kinds must fit the board too, but they take no part in the key test.
    if (entry.kind != SlotKind::Slot) continue;
    const std::string key = GetPositionBitMapKey(entry.x, entry.y);
    const std::string value = FormatSlotValue(entry.row, entry.bit);
    auto [it, inserted] = keys.emplace(key, value);
    if (!inserted) faults.push_back({name, "slots " + it->second + " and " + value + " share the key " + key});
  }
}

std::size_t CheckStageContent(const std::string& name, const Stage& stage, std::vector<StageFault>& faults,
                              std::uint64_t work_limit) {
  if (const auto limit = CheckStageLimits(stage)) {
    faults.push_back({name, *limit});
    return 0;
  }
  const std::vector<std::uint64_t> slots = FigureBits(stage);
  // The list may already hold faults of other stages, so only its growth tells whether this stage
  // failed. A return of 0 can therefore mean that no solve was run; the faults tell the two apart.
  const std::size_t before = faults.size();
  CheckSlots(name, stage, slots, faults);
  CheckLayout(name, LayOutStage(stage), faults);
  if (FigureRuleHolds(stage, stage.initial)) faults.push_back({name, "the starting figure already meets the goal"});
  const bool reachable = ReachableInExactCount(stage, stage.initial, stage.answer);
  if (!reachable) {
    faults.push_back({name, "the answer is not exactly " + std::to_string(stage.ope_num) + " operations away"});
  }
  if (!CheckGoal(stage, stage.answer, FinalMatchCounter(stage)).solved) {
    faults.push_back({name, "the answer does not pass the goal test"});
  }
  if (faults.size() != before) return 0;
  SolveOptions options;
  options.work_limit = work_limit;
  const SolveResult solved = SolveStage(stage, options);
  if (solved.gave_up) {
    faults.push_back({name, "the solver gave up after " + std::to_string(solved.work) + " steps"});
  } else if (!solved.answer_found) {
    faults.push_back({name, "the solver does not reach the answer"});
  }
  return solved.solutions.size();
}

}  // namespace board
