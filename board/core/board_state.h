#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/core/goal.h"
#include "board/core/position_key.h"
#include "board/core/stage.h"

namespace board {

// What lies on a registered slot.
enum class SlotMatch : std::uint8_t {
  None,
  Movable,  // the player may lift it
  Moved,    // the player put it on a slot empty at the start (move stages)
  Fixed,    // an add stage's start match, or one a hint placed: presses leave it
};

// The outline of a slot: where a match can be put.
enum class SlotOutline : std::uint8_t {
  None,   // taken away by a hint: nothing can be put here again
  Light,  // the slot was empty at the start
  Dark,   // the slot held a match at the start
};

// One registered slot of the stage in play.
struct SlotState {
  SlotValue slot;
  bool start = false;  // `initial` has a match here
  SlotMatch match = SlotMatch::None;
  // When the match was put here: matches are taken first come, first served, as the board
  // lists them.
  long matchOrder = 0;
  SlotOutline outline = SlotOutline::None;
  bool marker = false;  // a hint took the match away and marked the place
  friend bool operator==(const SlotState&, const SlotState&) = default;
};

// One place of the tray: a spare match, and an outline under it (add and delete stages: a place
// for a match; move stages, where a place shows one or the other: a used move).
struct TraySlot {
  bool spare = false;
  bool outline = false;
  friend bool operator==(const TraySlot&, const TraySlot&) = default;
};

// Who presses: the player, or the board itself (the retry and the hint), whose placed matches
// are fixed on add stages and on slots empty at the start.
enum class Presser { Player, Board };

// What the rules say to a press on a match.
enum class LiftRule {
  Allowed,
  Refused,  // beyond the stage's count: the match hops
  Ignored,  // no match the player may lift
};

// One change of the board for the screen to show: a match lifted into the tray, put from the
// tray onto a slot, or flown straight from one slot to another.
struct BoardMove {
  enum class Kind { Lift, Place, Shift, Refusal };
  Kind kind = Kind::Lift;
  SlotValue from{};    // Lift, Shift, Refusal
  SlotValue to{};      // Place, Shift
  int traySlot = 0;  // the tray place a lift flies to or a place flies from
  SlotMatch placed = SlotMatch::None;  // what arrives (Place, Shift)
  friend bool operator==(const BoardMove&, const BoardMove&) = default;
};

// The one step a hint plays, taken from the stored answer.
struct HintStep {
  enum class Kind { Place, Lift, Shift };
  Kind kind = Kind::Place;
  SlotValue from{};  // Lift, Shift
  SlotValue to{};    // Place, Shift
  friend bool operator==(const HintStep&, const HintStep&) = default;
};

// The rules of a stage in play as a value: the matches on the slots, the tray, the counters,
// the three marks of the goal test and the player's steps that can be taken back. Every change
// is whole at once; the board on the screen asks here, then shows the change as flights.
class BoardState {
 public:
  BoardState() = default;
  // The stage as it opens, with `traySize` places in the tray. The stage must pass
  // CheckBoardLimits.
  explicit BoardState(std::shared_ptr<const Stage> stage, int traySize = kTraySlotCount);

  const std::shared_ptr<const Stage>& stageInfo() const { return stage_; }
  const std::vector<std::uint64_t>& curBits() const { return rules_.curBits; }
  // Add stages: spares left in the tray; delete stages: matches taken away; move stages:
  // matches lifted and not yet put down.
  int matchCounter() const { return rules_.matchCounter; }
  // Move stages: start slots emptied by the player or a hint.
  int movingMatchCounter() const { return rules_.movingMatchCounter; }
  int numHintUsed() const { return rules_.numHintUsed; }
  const GoalProgress& progress() const { return rules_.progress; }
  bool Solved() const { return rules_.solved; }
  // Every registered slot, in the order the layout places them.
  const std::vector<SlotState>& Slots() const { return rules_.slots; }
  const SlotState* SlotAt(SlotValue slot) const;
  const std::vector<TraySlot>& Tray() const { return rules_.tray; }

  // What a press on the match of `slot` may do (whoever presses: the rules are the same).
  LiftRule CanLift(SlotValue slot) const;
  // Return true when a tray match may be put on `slot`.
  bool CanPlace(SlotValue slot) const;
  // Lift the match of `slot` into the tray; CanLift must allow it. The player's lift is a step
  // Undo can take back.
  BoardMove Lift(SlotValue slot, Presser who);
  // Put a tray match on `slot`; CanPlace must allow it.
  BoardMove Place(SlotValue slot, Presser who);
  // Fly the match of `from` straight onto the empty `to`: back home (undo true, a movable
  // match arrives and a used move is given back) or as a hint's move (a fixed match, one more
  // used move).
  BoardMove Shift(SlotValue from, SlotValue to, bool undo);

  // Take back the player's last lift or place; false when there is none.
  bool Undo();
  int UndoSteps() const { return static_cast<int>(history_.size()); }
  void ForgetSteps() { history_.clear(); }

  // Undo the player's own additions, deletions and moves (a hint's steps stay).
  std::vector<BoardMove> Reset();
  // The first half of a hint: one more hint used, and what the player did since the last one
  // taken back.
  std::vector<BoardMove> BeginHint();
  // The step a hint would play now, or nothing.
  std::optional<HintStep> NextHintStep() const;
  // The second half of a hint: play NextHintStep and fix it (the emptied slot gets a marker
  // and loses its outline). Empty when there was no step.
  std::vector<BoardMove> PlayHint();

  friend bool operator==(const BoardState& a, const BoardState& b) {
    return a.stage_ == b.stage_ && a.rules_ == b.rules_ && a.history_ == b.history_;
  }

 private:
  // Everything a step changes.
  struct Rules {
    std::vector<std::uint64_t> curBits;
    std::vector<SlotState> slots;
    std::vector<TraySlot> tray;
    int matchCounter = 0;
    int movingMatchCounter = 0;
    int numHintUsed = 0;
    long nextOrder = 0;
    GoalProgress progress{};
    bool solved = false;
    friend bool operator==(const Rules&, const Rules&) = default;
  };

  SlotState* Find(SlotValue slot);
  void SetBit(SlotValue slot, bool on);
  bool HasBit(const std::vector<std::uint64_t>& bits, SlotValue slot) const;
  void RunGoalTest();
  int TraySize() const { return static_cast<int>(rules_.tray.size()); }
  bool ShowsSpare(int k) const { return k >= 0 && k < TraySize() && rules_.tray[k].spare; }
  bool ShowsOutline(int k) const { return k >= 0 && k < TraySize() && rules_.tray[k].outline; }
  void ShowSpare(int k, bool on);
  void ShowOutline(int k, bool on);
  int LastUsedTraySlot() const;
  int LastSpare() const;
  void RemoveTraySlot(int j);
  // Slots with this match, in the order their matches were put there.
  std::vector<SlotValue> MatchesOf(SlotMatch kind) const;
  // The parts of the retry the hint shares.
  void RestoreDeletions(std::vector<BoardMove>& moves);
  void ReturnAdditions(std::vector<BoardMove>& moves);
  void UndoMoves(bool countDirectMoves, std::vector<BoardMove>& moves);
  // A press of the board's own on a match: lift it, or say it was refused.
  std::optional<BoardMove> PressMatch(SlotValue slot);

  std::shared_ptr<const Stage> stage_;
  Rules rules_;
  std::vector<Rules> history_;
};

}  // namespace board
