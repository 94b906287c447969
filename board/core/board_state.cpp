/*
 * Keeps the rules of one stage in play: which slots hold a match, what the tray shows, the move
 * counters and whether the goal is met. All of this sits in rules_, so a player's step is undone
 * by putting back a saved copy. Lift, Place and Shift are the basic changes; each runs the goal
 * test at its end and returns a BoardMove describing what it did. Retry and hints are built from
 * these changes and return their moves in the order played. Callers check CanLift or CanPlace
 * before Lift or Place, and call BeginHint, which takes back the player's changes, before
 * PlayHint.
 */
#include "board/core/board_state.h"

#include <algorithm>
#include <utility>

#include "board/core/slot_layout.h"

namespace board {

// Builds the slots from the stage's layout. Matches present at the start are Fixed on an add
// stage, where only added ones may be taken back, and Movable on the others.
BoardState::BoardState(std::shared_ptr<const Stage> stage, int traySize) : stage_(std::move(stage)) {
  const Stage& s = *stage_;
  const bool add = s.operation == kOperationAdd;
  for (const LayoutEntry& e : LayOutStage(s).entries) {
    // A slot listed twice in the layout is kept once, since lookups by row and bit expect a single
    // entry.
    if (e.kind != SlotKind::Slot || SlotAt({e.row, e.bit})) continue;
    SlotState slot;
    slot.slot = {e.row, e.bit};
    slot.start = e.has_match;
    if (e.has_match) {
      slot.match = add ? SlotMatch::Fixed : SlotMatch::Movable;
      // Starting matches are numbered in layout order and later placements get higher numbers,
      // which gives MatchesOf its order.
      slot.matchOrder = rules_.nextOrder++;
      slot.outline = e.outline ? SlotOutline::Dark : SlotOutline::None;
    } else {
      // A delete stage hides the outlines of the slots empty at the start: nothing goes there.
      slot.outline = s.operation == kOperationDelete ? SlotOutline::None : SlotOutline::Light;
    }
    rules_.slots.push_back(slot);
  }
  // A negative size is clamped to 0 first, as the cast would turn it into a huge one.
  rules_.tray.resize(static_cast<std::size_t>(std::max(traySize, 0)));
  for (int k = 0; k < s.ope_num && k < TraySize(); ++k) {
    rules_.tray[k].outline = s.operation != kOperationMove;
    rules_.tray[k].spare = add;
  }
  // The counter is the number of matches in hand. An add stage with ope_num 2 starts at 2 and
  // places down to 0; delete and move stages start at 0 and lift up to ope_num.
  rules_.matchCounter = s.operation == kOperationDelete || s.operation == kOperationMove ? 0 : s.ope_num;
  rules_.curBits = s.initial;
  RunGoalTest();
}

const SlotState* BoardState::SlotAt(SlotValue slot) const {
  for (const SlotState& s : rules_.slots)
    if (s.slot == slot) return &s;
  return nullptr;
}

// Reuses the const lookup; casting the const away is valid because rules_ itself is not const.
// Returns null for an unknown slot.
SlotState* BoardState::Find(SlotValue slot) { return const_cast<SlotState*>(std::as_const(*this).SlotAt(slot)); }

bool BoardState::HasBit(const std::vector<std::uint64_t>& bits, SlotValue slot) const {
  // A slot outside the bit rows reads as empty. The check also keeps the shift within 0 to 63,
  // beyond which it would be undefined.
  if (slot.row < 0 || static_cast<std::size_t>(slot.row) >= bits.size() || slot.bit < 0 || slot.bit > 63) return false;
  return (bits[slot.row] >> slot.bit) & 1u;
}

void BoardState::SetBit(SlotValue slot, bool on) {
  auto& bits = rules_.curBits;
  if (slot.row < 0 || static_cast<std::size_t>(slot.row) >= bits.size() || slot.bit < 0 || slot.bit > 63) return;
  const std::uint64_t mask = 1ull << slot.bit;
  bits[slot.row] = on ? (bits[slot.row] | mask) : (bits[slot.row] & ~mask);
}

void BoardState::RunGoalTest() {
  const GoalResult result = CheckGoal(*stage_, rules_.curBits, rules_.matchCounter);
  rules_.progress = result.progress;
  rules_.solved = result.solved;
}

void BoardState::ShowSpare(int k, bool on) {
  if (k >= 0 && k < TraySize()) rules_.tray[k].spare = on;
}

void BoardState::ShowOutline(int k, bool on) {
  if (k >= 0 && k < TraySize()) rules_.tray[k].outline = on;
}

// Gives -1 for an unused tray, so the result plus 1 is the next free place in either case.
int BoardState::LastUsedTraySlot() const {
  for (int k = TraySize() - 1; k >= 0; --k)
    if (ShowsSpare(k) || ShowsOutline(k)) return k;
  return -1;
}

// Gives -1 when no spare is shown; ShowSpare and ShowOutline ignore that index.
int BoardState::LastSpare() const {
  int k = TraySize() - 1;
  while (k >= 0 && !ShowsSpare(k)) --k;
  return k;
}

// Closes the gap at j by moving later places one to the left: a tray of spare, outline with j = 0
// becomes outline, empty. Used places stay together, as LastUsedTraySlot expects.
void BoardState::RemoveTraySlot(int j) {
  for (int k = j; k + 1 < TraySize(); ++k) {
    const TraySlot next = rules_.tray[k + 1];
    ShowSpare(k, next.spare);
    ShowOutline(k, next.outline);
  }
  ShowSpare(TraySize() - 1, false);
  ShowOutline(TraySize() - 1, false);
}

LiftRule BoardState::CanLift(SlotValue slot) const {
  const SlotState* s = SlotAt(slot);
  if (!s || (s->match != SlotMatch::Movable && s->match != SlotMatch::Moved)) return LiftRule::Ignored;
  const Stage& stage = *stage_;
  // The hand is full: with ope_num 2, a third lift is refused until a match is put down. An add
  // stage is exempt because its counter starts at ope_num.
  if (stage.operation != kOperationAdd && rules_.matchCounter == stage.ope_num) return LiftRule::Refused;
  // With every move used, only a match the player moved may go again.
  if (stage.operation == kOperationMove && rules_.movingMatchCounter == stage.ope_num && s->start)
    return LiftRule::Refused;
  return LiftRule::Allowed;
}

// A slot without an outline takes no match, which is how delete stages and hints close slots.
bool BoardState::CanPlace(SlotValue slot) const {
  const SlotState* s = SlotAt(slot);
  return s && s->outline != SlotOutline::None && s->match == SlotMatch::None && !HasBit(rules_.curBits, slot) &&
         rules_.matchCounter > 0;
}

// Does not check the rules itself, and an unknown slot would dereference null, so CanLift must
// have allowed it.
BoardMove BoardState::Lift(SlotValue slot, Presser who) {
  // Saved before anything changes, so Undo returns to the state before the press. The board's own
  // moves are not saved.
  if (who == Presser::Player) history_.push_back(rules_);
  SlotState& s = *Find(slot);
  // The count before the lift is also the tray index to fill on add and delete stages: with 2 in
  // hand, places 0 and 1 are taken and the match goes to 2.
  const int k = rules_.matchCounter;
  SetBit(slot, false);
  s.match = SlotMatch::None;
  if (stage_->operation == kOperationMove) {
    if (s.start) {
      rules_.movingMatchCounter += 1;
      const int next = LastUsedTraySlot() + 1;
      ShowSpare(next, true);
      ShowOutline(next, false);
    } else {
      // A moved match comes back: it gives back the used move of the first outline.
      int first = 0;
      while (first < TraySize() && !ShowsOutline(first)) ++first;
      const int at = first >= TraySize() - 1 ? LastSpare() + 1 : first;
      ShowOutline(at, false);
      ShowSpare(at, true);
    }
  } else {
    ShowSpare(k, true);
  }
  rules_.matchCounter += 1;
  RunGoalTest();
  return {.kind = BoardMove::Kind::Lift, .from = slot, .traySlot = k};
}

// Needs a slot that CanPlace accepts, for the same reason as Lift.
BoardMove BoardState::Place(SlotValue slot, Presser who) {
  if (who == Presser::Player) history_.push_back(rules_);
  const Stage& stage = *stage_;
  SlotState& s = *Find(slot);
  rules_.matchCounter -= 1;
  SlotMatch placed = SlotMatch::Movable;
  if (stage.operation == kOperationMove) {
    const int j = LastSpare();
    ShowSpare(j, false);
    if (s.start) {
      // Back on a place it had at the start: the move is undone, its tray place goes.
      rules_.movingMatchCounter -= 1;
      RemoveTraySlot(j);
    } else {
      // A Moved match can be lifted again and is sent back by UndoMoves; a Fixed one is left alone
      // by both.
      placed = who == Presser::Player ? SlotMatch::Moved : SlotMatch::Fixed;
      ShowOutline(j, true);
    }
  } else {
    if (stage.operation == kOperationAdd && who == Presser::Board) placed = SlotMatch::Fixed;
    // The counter has already dropped, so it names the last filled place: from 3 in hand it is now
    // 2, and place 2 is cleared.
    ShowSpare(rules_.matchCounter, false);
  }
  SetBit(slot, true);
  s.match = placed;
  s.matchOrder = rules_.nextOrder++;
  RunGoalTest();
  return {.kind = BoardMove::Kind::Place, .to = slot, .traySlot = rules_.matchCounter, .placed = placed};
}

// Moves a match directly between slots without passing through the hand, so matchCounter stays as
// it is. movingMatchCounter is left to the caller, which knows whether the move counts.
BoardMove BoardState::Shift(SlotValue from, SlotValue to, bool undo) {
  SetBit(from, false);
  SetBit(to, true);
  if (SlotState* s = Find(from)) s->match = SlotMatch::None;
  if (undo) {
    // Sending a match back frees one used move, so the last tray place showing only an outline is
    // cleared.
    for (int k = TraySize() - 1; k >= 0; --k) {
      if (ShowsOutline(k) && !ShowsSpare(k)) {
        ShowOutline(k, false);
        break;
      }
    }
  } else {
    ShowOutline(LastUsedTraySlot() + 1, true);
  }
  const SlotMatch placed = undo ? SlotMatch::Movable : SlotMatch::Fixed;
  if (SlotState* s = Find(to)) {
    s->match = placed;
    s->matchOrder = rules_.nextOrder++;
  }
  RunGoalTest();
  return {.kind = BoardMove::Kind::Shift, .from = from, .to = to, .placed = placed};
}

bool BoardState::Undo() {
  if (history_.empty()) return false;
  // The goal result and counters are part of the saved copy, so no new goal test is needed.
  rules_ = std::move(history_.back());
  history_.pop_back();
  return true;
}

// Returns slot values in order of placement, oldest first. They are copies, so callers can lift or
// shift matches while walking the list.
std::vector<SlotValue> BoardState::MatchesOf(SlotMatch kind) const {
  std::vector<const SlotState*> found;
  for (const SlotState& s : rules_.slots)
    if (s.match == kind) found.push_back(&s);
  std::stable_sort(found.begin(), found.end(),
                   [](const SlotState* a, const SlotState* b) { return a->matchOrder < b->matchOrder; });
  std::vector<SlotValue> slots;
  for (const SlotState* s : found) slots.push_back(s->slot);
  return slots;
}

// A press that is refused still returns a move, of kind Refusal, with the state unchanged; one
// that is ignored returns nothing.
std::optional<BoardMove> BoardState::PressMatch(SlotValue slot) {
  switch (CanLift(slot)) {
    case LiftRule::Allowed: return Lift(slot, Presser::Board);
    case LiftRule::Refused: return BoardMove{.kind = BoardMove::Kind::Refusal, .from = slot};
    case LiftRule::Ignored: break;
  }
  return std::nullopt;
}

// Dark outlines mark the slots to refill. CanPlace is asked anew for each, so this stops placing
// once the hand is empty.
void BoardState::RestoreDeletions(std::vector<BoardMove>& moves) {
  for (std::size_t i = 0; i < rules_.slots.size(); ++i) {
    const SlotState& s = rules_.slots[i];
    if (s.outline == SlotOutline::Dark && CanPlace(s.slot)) moves.push_back(Place(s.slot, Presser::Board));
  }
}

// Only the player's additions are Movable on an add stage; starting and hint matches are Fixed and
// stay.
void BoardState::ReturnAdditions(std::vector<BoardMove>& moves) {
  for (SlotValue slot : MatchesOf(SlotMatch::Movable))
    if (auto move = PressMatch(slot)) moves.push_back(*move);
}

// Refills the emptied start slots, first with matches the player moved elsewhere, then with those
// still in hand. With one match moved and one in hand, the first empty slot gets a Shift and the
// second a Place.
void BoardState::UndoMoves(bool countDirectMoves, std::vector<BoardMove>& moves) {
  std::vector<SlotValue> outlines;
  for (const SlotState& s : rules_.slots)
    if (s.outline == SlotOutline::Dark) outlines.push_back(s.slot);
  const std::vector<SlotValue> moved = MatchesOf(SlotMatch::Moved);

  // Each pass walks the moved matches with one index shared by all its outlines: a match sent
  // back leaves its slot at once, so later scans step past it.
  auto pass = [&](bool onlyAnswerSlots) {
    std::size_t index = 0;
    for (SlotValue outline : outlines) {
      if (HasBit(rules_.curBits, outline)) continue;
      if (onlyAnswerSlots && !HasBit(stage_->answer, outline)) continue;
      bool sentBack = false;
      for (; index < moved.size(); ++index) {
        const SlotState* match = SlotAt(moved[index]);
        if (match->match != SlotMatch::Moved || !HasBit(rules_.curBits, match->slot)) continue;
        moves.push_back(Shift(match->slot, outline, true));
        // Place lowers this counter itself when it refills a start slot, but Shift does not, so a
        // hint has to count the shifts here.
        if (countDirectMoves) rules_.movingMatchCounter -= 1;
        sentBack = true;
        break;
      }
      if (!sentBack && CanPlace(outline)) moves.push_back(Place(outline, Presser::Board));
    }
  };
  // Start slots that belong to the answer are served first; the second pass fills the rest with
  // what remains.
  pass(true);
  pass(false);
}

std::vector<BoardMove> BoardState::Reset() {
  // A retry is no step of the player's, and what it took back cannot be undone one by one.
  ForgetSteps();
  std::vector<BoardMove> moves;
  switch (stage_->operation) {
    case kOperationDelete: RestoreDeletions(moves); break;
    case kOperationAdd: ReturnAdditions(moves); break;
    case kOperationMove:
      UndoMoves(false, moves);
      // Only the moves used by hints still count after a retry. This overwrites whatever UndoMoves
      // left, which is why it passes false.
      rules_.movingMatchCounter = rules_.numHintUsed;
      break;
    default: break;
  }
  return moves;
}

// Only prepares the board and counts the hint; the hint's own step is made by PlayHint.
std::vector<BoardMove> BoardState::BeginHint() {
  // The hint's steps are not the player's to take back, nor are the steps it undoes.
  ForgetSteps();
  rules_.numHintUsed += 1;
  std::vector<BoardMove> moves;
  switch (stage_->operation) {
    case kOperationDelete: RestoreDeletions(moves); break;
    case kOperationAdd: ReturnAdditions(moves); break;
    case kOperationMove: UndoMoves(true, moves); break;
    default: break;
  }
  return moves;
}

// Chooses a step without changing anything. Slots are tried in layout order and matches oldest
// first, so the same state gives the same step.
std::optional<HintStep> BoardState::NextHintStep() const {
  const Stage& stage = *stage_;
  switch (stage.operation) {
    case kOperationAdd:
      for (const SlotState& s : rules_.slots)
        if (s.outline == SlotOutline::Light && HasBit(stage.answer, s.slot) && !HasBit(rules_.curBits, s.slot))
          return HintStep{.kind = HintStep::Kind::Place, .to = s.slot};
      break;
    case kOperationDelete:
      // Looks for the oldest match that the answer does not contain.
      for (SlotValue match : MatchesOf(SlotMatch::Movable))
        if (!HasBit(stage.answer, match)) return HintStep{.kind = HintStep::Kind::Lift, .from = match};
      break;
    case kOperationMove:
      // The first misplaced match goes to the first empty answer slot, or no step is played.
      for (SlotValue match : MatchesOf(SlotMatch::Movable)) {
        if (HasBit(stage.answer, match)) continue;
        for (const SlotState& s : rules_.slots) {
          if (s.outline != SlotOutline::Light || HasBit(rules_.curBits, s.slot) || !HasBit(stage.answer, s.slot))
            continue;
          return HintStep{.kind = HintStep::Kind::Shift, .from = match, .to = s.slot};
        }
        break;
      }
      break;
    default: break;
  }
  return std::nullopt;
}

// Asks for the step again from the current state, and makes no move when there is none.
std::vector<BoardMove> BoardState::PlayHint() {
  const std::optional<HintStep> step = NextHintStep();
  std::vector<BoardMove> moves;
  switch (stage_->operation) {
    case kOperationAdd:
      if (step) {
        Find(step->to)->outline = SlotOutline::Dark;  // a hint's match stays through retries
        if (CanPlace(step->to)) moves.push_back(Place(step->to, Presser::Board));
      }
      break;
    case kOperationDelete:
      if (step) {
        Find(step->from)->marker = true;
        // The lift comes before the loop below, so the slot it empties is closed along with the
        // others.
        if (auto move = PressMatch(step->from)) moves.push_back(*move);
      }
      // No match may be put back where the player or a hint has taken one away.
      for (SlotState& s : rules_.slots)
        if (s.outline == SlotOutline::Dark && !HasBit(rules_.curBits, s.slot)) s.outline = SlotOutline::None;
      break;
    case kOperationMove:
      if (step) {
        // Uses up one move for good: Shift leaves the match Fixed, so neither the player nor
        // UndoMoves takes it back.
        rules_.movingMatchCounter += 1;
        SlotState& from = *Find(step->from);
        from.marker = true;
        // The emptied start slot loses its outline, so no later retry or hint refills it.
        from.outline = SlotOutline::None;
        moves.push_back(Shift(step->from, step->to, false));
      }
      break;
    default: break;
  }
  return moves;
}

}  // namespace board
