// The rules of a stage in play, on the state alone: what may be lifted and placed, the tray and
// the counters, the steps taken back, the retry and the hints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/core/board_state.h"
#include "board_rig.h"
#include "sample_stages.h"

namespace board_test {
namespace {

using board::BoardState;
using board::LiftRule;
using board::Presser;
using board::SlotValue;

BoardState Open(const board::Stage& stage) { return BoardState(std::make_shared<const board::Stage>(stage)); }

// The tray as the rig shows it: "S" spare, "o" outline, "B" both, "." nothing.
std::string Tray(const BoardState& state) {
  std::string out;
  for (const board::TraySlot& slot : state.Tray()) out += slot.spare ? (slot.outline ? 'B' : 'S') : (slot.outline ? 'o' : '.');
  return out;
}

// One press or one look at the rules: 'L' lift and 'P' place (both must be allowed), 'r', 'a'
// and 'i' the lift rule (refused, allowed, ignored), 'n' no place.
struct Step {
  char what;
  int row, bit;
};

struct RulesCase {
  const char* name;
  board::Stage stage;
  std::vector<Step> steps;
  std::string tray;
  int matchCounter, movingMatchCounter;
  bool solved;
};

class PressRules : public testing::TestWithParam<RulesCase> {};

TEST_P(PressRules, LeaveTheTrayAndTheCountersAsThePlayerSeesThem) {
  const RulesCase& c = GetParam();
  BoardState state = Open(c.stage);
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& s = c.steps[i];
    const SlotValue slot{s.row, s.bit};
    switch (s.what) {
      case 'L':
        ASSERT_EQ(state.CanLift(slot), LiftRule::Allowed) << "step " << i;
        state.Lift(slot, Presser::Player);
        break;
      case 'P':
        ASSERT_TRUE(state.CanPlace(slot)) << "step " << i;
        state.Place(slot, Presser::Player);
        break;
      case 'r': EXPECT_EQ(state.CanLift(slot), LiftRule::Refused) << "step " << i; break;
      case 'a': EXPECT_EQ(state.CanLift(slot), LiftRule::Allowed) << "step " << i; break;
      case 'i': EXPECT_EQ(state.CanLift(slot), LiftRule::Ignored) << "step " << i; break;
      case 'n': EXPECT_FALSE(state.CanPlace(slot)) << "step " << i; break;
    }
  }
  EXPECT_EQ(Tray(state), c.tray);
  EXPECT_EQ(state.matchCounter(), c.matchCounter);
  EXPECT_EQ(state.movingMatchCounter(), c.movingMatchCounter);
  EXPECT_EQ(state.Solved(), c.solved);
  EXPECT_EQ(state.progress(), board::CheckGoal(c.stage, state.curBits(), state.matchCounter()).progress);
}

// SquaresMove: 0:59 a start match outside the answer, 0:57 the empty answer slot, 1:59 an empty
// slot outside it. SquaresDelete: 0:57 the stray match. SquaresAdd: 0:59 and 1:59 the answer's.
INSTANTIATE_TEST_SUITE_P(
    Stages, PressRules,
    testing::Values(
        RulesCase{"DeleteRefusesTheThirdLiftUntilAMatchIsPutBack",
                  WithCount(SquaresDelete(), 2),
                  {{'L', 0, 57}, {'L', 0, 62}, {'r', 1, 62}, {'n', 1, 62}, {'P', 0, 62}, {'a', 1, 62}},
                  "Bo....", 1, 0, false},
        RulesCase{"MoveRefusesASecondStartMatchButTheMovedOneMovesOn",
                  SquaresMove(),
                  {{'L', 0, 59}, {'n', 0, 62}, {'P', 1, 59}, {'r', 0, 62}, {'a', 1, 59}, {'L', 1, 59}, {'P', 0, 57}},
                  "o.....", 0, 1, true},
        RulesCase{"MoveBackOnAStartSlotDropsItsTrayPlace",
                  WithCount(SquaresMove(), 2),
                  {{'L', 0, 59}, {'L', 0, 62}, {'P', 0, 57}, {'P', 0, 59}},
                  "o.....", 0, 1, false},
        RulesCase{"AddLiftsAnAddedMatchBackButNoStartMatch",
                  SquaresAdd(),
                  {{'i', 0, 62}, {'P', 0, 59}, {'a', 0, 59}, {'L', 0, 59}, {'i', 0, 59}},
                  "BB....", 2, 0, false},
        RulesCase{"AddSolvedWithTheTrayEmpty", SquaresAdd(), {{'P', 0, 59}, {'P', 1, 59}, {'n', 0, 57}}, "oo....", 0,
                  0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each sample stage with two matches to use: lift and place whatever the rules allow, then take
// every step back.
class UndoRules : public testing::TestWithParam<SampleStage> {};

TEST_P(UndoRules, EachUndoGivesBackTheExactStateBeforeItsStep) {
  BoardState state = Open(WithCount(GetParam().stage, 2));
  std::vector<BoardState> before;
  for (int round = 0; round < 2; ++round) {
    for (const board::SlotState& slot : state.Slots()) {
      if (state.CanLift(slot.slot) == LiftRule::Allowed) {
        before.push_back(state);
        state.Lift(slot.slot, Presser::Player);
        break;
      }
    }
    for (const board::SlotState& slot : state.Slots()) {
      if (!slot.start && state.CanPlace(slot.slot)) {
        before.push_back(state);
        state.Place(slot.slot, Presser::Player);
        break;
      }
    }
  }
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(state.UndoSteps(), static_cast<int>(before.size()));
  while (!before.empty()) {
    ASSERT_TRUE(state.Undo());
    EXPECT_TRUE(state == before.back()) << before.size() << " steps left";
    before.pop_back();
  }
  EXPECT_FALSE(state.Undo());
}

// Hints: at most ope_num of them solve the stage, each step stays fixed, and none of it can be
// taken back.
TEST_P(UndoRules, HintsAloneSolveTheStageAndLeaveNothingToTakeBack) {
  const board::Stage& stage = GetParam().stage;
  BoardState state = Open(stage);
  for (int hint = 0; hint < stage.ope_num && !state.Solved(); ++hint) {
    state.BeginHint();
    const std::optional<board::HintStep> step = state.NextHintStep();
    ASSERT_TRUE(step) << "hint " << hint;
    ASSERT_FALSE(state.PlayHint().empty());
    if (step->kind != board::HintStep::Kind::Lift) {
      EXPECT_EQ(state.CanLift(step->to), LiftRule::Ignored);
    }
    if (step->kind != board::HintStep::Kind::Place) {
      EXPECT_FALSE(state.CanPlace(step->from));
      EXPECT_TRUE(state.SlotAt(step->from)->marker);
    }
  }
  EXPECT_TRUE(state.Solved());
  EXPECT_EQ(state.numHintUsed(), stage.ope_num);
  EXPECT_EQ(state.UndoSteps(), 0);
}

INSTANTIATE_TEST_SUITE_P(SampleStages, UndoRules, testing::ValuesIn(AllSampleStages()),
                         [](const auto& info) { return info.param.name; });

TEST(HintRules, TakeBackThePlayersMoveThenMoveAMisplacedMatchAndTheRetryKeepsIt) {
  BoardState state = Open(WithCount(SquaresMove(), 2));
  state.Lift({0, 62}, Presser::Player);  // the player's wrong move, 0:62 to 1:59
  state.Place({1, 59}, Presser::Player);
  const std::vector<board::BoardMove> undo = state.BeginHint();
  ASSERT_EQ(undo.size(), 1u);
  EXPECT_EQ(undo[0], (board::BoardMove{.kind = board::BoardMove::Kind::Shift, .from = {1, 59}, .to = {0, 62},
                                       .placed = board::SlotMatch::Movable}));
  EXPECT_EQ(state.movingMatchCounter(), 0);
  EXPECT_EQ(state.NextHintStep(), (board::HintStep{.kind = board::HintStep::Kind::Shift, .from = {0, 59}, .to = {0, 57}}));
  state.PlayHint();
  EXPECT_EQ(state.movingMatchCounter(), 1);
  EXPECT_EQ(Tray(state), "o.....");

  state.Lift({0, 62}, Presser::Player);
  state.Place({1, 59}, Presser::Player);
  state.Reset();
  EXPECT_EQ(state.movingMatchCounter(), 1);  // the hint's move stays counted
  EXPECT_EQ(state.SlotAt({0, 57})->match, board::SlotMatch::Fixed);
  EXPECT_EQ(state.SlotAt({0, 62})->match, board::SlotMatch::Movable);
  EXPECT_EQ(state.UndoSteps(), 0);
}

TEST(HintRules, NoStepWhenEveryMatchIsOnAnAnswerSlot) {
  board::Stage stage = SquaresMove();
  stage.answer = stage.initial;
  BoardState state = Open(stage);
  EXPECT_EQ(state.NextHintStep(), std::nullopt);
  EXPECT_TRUE(state.PlayHint().empty());
}

}  // namespace
}  // namespace board_test
