/*
 * Drives a loaded board to its clear dialog by one of two routes and reports what stopped it if it
 * never gets there. The tap route compares the initial and answer bitmaps, checks what each press
 * would reach, taps, and lets the board settle before the next press. The hint route asks for one
 * hint after another until the goal is reached or the stage's allowance is spent. Both finish in
 * the same wait, whose limit is measured on the rig's clock.
 */
#include "stage_player.h"

#include <vector>

#include "board/core/position_key.h"
#include "engine/physics.h"

namespace board_test {
namespace {

constexpr double kCelebrationLimit = 60.0;  // seconds of game time

// Slots set in `from` but clear in `to`, row by row from bit 63 down; rows beyond the shorter list
// are ignored. For one row, 0b110 against 0b011 gives bit 2, and swapping the arguments gives bit
// 0.
std::vector<board::SlotValue> Differences(const std::vector<std::uint64_t>& from,
                                          const std::vector<std::uint64_t>& to) {
  std::vector<board::SlotValue> out;
  for (std::size_t r = 0; r < from.size() && r < to.size(); ++r)
    for (int bit = 63; bit >= 0; --bit)
      if (((from[r] & ~to[r]) >> bit) & 1u) out.push_back({static_cast<int>(r), bit});
  return out;
}

std::string Name(const board::SlotValue& slot) { return board::FormatSlotValue(slot.row, slot.bit); }

// What a finger at the slot's point would press first.
engine::GameObject* HitAt(BoardRig& rig, const board::SlotValue& slot) {
  const std::string value = Name(slot);
  // The map is keyed by position, so the slot's name is searched among the values; an unregistered
  // name ends in nullptr.
  for (const auto& [key, registered] : rig.board->PositionBitMap) {
    if (registered != value) continue;
    const auto point = board::CreatePosition(key);
    return rig.world().input.HitTest(rig.board->transform().WorldMatrix().Apply({point->x, point->y, 0}));
  }
  return nullptr;
}

// Press a slot whose top object must carry one of the tags; settle the flight it starts.
bool Press(BoardRig& rig, const board::SlotValue& slot, bool wantMatch, PlayOutcome& outcome) {
  engine::GameObject* hit = HitAt(rig, slot);
  const bool isMatch = hit && (hit->tag == "MovableMatch" || hit->tag == "MovedMatch");
  const bool isOutline = hit && (hit->tag == "ShadowMatch" || hit->tag == "DarkShadowMatch");
  if (wantMatch ? !isMatch : !isOutline) {
    outcome.failure = "slot " + Name(slot) + ": a press reaches " + (hit ? hit->name + " (" + hit->tag + ")" : "nothing") +
                      ", not " + (wantMatch ? "a movable match" : "an empty outline");
    return false;
  }
  // Read before the tap and compared before settling: an accepted press must raise the count by
  // exactly one at once. A refused tap still counts in `presses`.
  const int before = rig.screen->moveCount;
  rig.TapSlot(slot.row, slot.bit);
  ++outcome.presses;
  if (rig.screen->moveCount != before + 1) {
    outcome.failure = "slot " + Name(slot) + ": the press was refused or ignored";
    return false;
  }
  rig.Settle();
  return true;
}

void AwaitClearDialog(BoardRig& rig, PlayOutcome& outcome) {
  const double end = rig.now() + kCelebrationLimit;
  while (rig.screen->clearDialogs == 0 && rig.now() < end) rig.driver.Step();
  outcome.celebrated = rig.screen->clearDialogs > 0;
  if (!outcome.celebrated && outcome.failure.empty())
    outcome.failure = rig.screen->goals == 0 ? "the goal was not reached" : "the celebration did not end";
}

}  // namespace

PlayOutcome PlayAnswerByTaps(BoardRig& rig) {
  PlayOutcome outcome;
  const board::Stage& stage = *rig.board->State().stageInfo();
  const auto removed = Differences(stage.initial, stage.answer);
  const auto added = Differences(stage.answer, stage.initial);
  bool pressed = true;
  if (stage.operation == board::kOperationAdd) {
    // After a failed press, `&&` skips the remaining taps, so the first failure message is kept.
    for (const auto& slot : added) pressed = pressed && Press(rig, slot, false, outcome);
  } else if (stage.operation == board::kOperationDelete) {
    for (const auto& slot : removed) pressed = pressed && Press(rig, slot, true, outcome);
  } else {
    // The loop below indexes both lists with one counter, so their sizes must match.
    if (removed.size() != added.size()) {
      outcome.failure = "the answer moves " + std::to_string(removed.size()) + " matches away but fills " +
                        std::to_string(added.size()) + " slots";
      return outcome;
    }
    // Pairs follow bit order alone, and each lift settles before its placement.
    for (std::size_t i = 0; i < removed.size() && pressed; ++i)
      pressed = Press(rig, removed[i], true, outcome) && Press(rig, added[i], false, outcome);
  }
  if (!pressed) return outcome;
  AwaitClearDialog(rig, outcome);
  return outcome;
}

PlayOutcome PlayByHints(BoardRig& rig) {
  PlayOutcome outcome;
  const int allowed = rig.board->State().stageInfo()->ope_num;
  while (rig.screen->goals == 0 && outcome.hints < allowed) {
    rig.StartHint();
    ++outcome.hints;
    const double end = rig.now() + 10.0;
    while (!rig.hintButton->interactable && rig.screen->goals == 0 && rig.now() < end) rig.driver.Step();
    // Reaching the goal also ends the wait, perhaps with the button still disabled, so only a
    // timeout without a goal is a failure.
    if (!rig.hintButton->interactable && rig.screen->goals == 0) {
      outcome.failure = "hint " + std::to_string(outcome.hints) + " never finished";
      return outcome;
    }
  }
  AwaitClearDialog(rig, outcome);
  return outcome;
}

}  // namespace board_test
