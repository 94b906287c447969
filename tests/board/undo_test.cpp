#include <gtest/gtest.h>

#include "board/tag_name.h"
#include "board_rig.h"
#include "board_text.h"
#include "sample_stages.h"

namespace board_test {
namespace {

using board::TagName;

// The player's taps of one stage: lifts and places of every kind the stage allows.
std::vector<SlotRef> PlayerTaps(BoardRig& rig) {
  const int operation = rig.board->State().stageInfo()->operation;
  if (operation == board::kOperationAdd) {
    const SlotRef empty = FirstEmptySlot(rig, false);
    return {empty, empty};  // place a match, then lift the added match back
  }
  const SlotRef start = FirstStartMatch(rig);
  if (operation == board::kOperationDelete) return {start, start};  // lift, then put it back
  // Lift a start match, place it on an empty slot, lift the moved match, put it back home.
  rig.TapSlot(start.row, start.bit);
  rig.Settle();
  const SlotRef empty = FirstEmptySlot(rig, false);
  rig.board->Undo();
  return {start, empty, empty, start};
}

class UndoEveryStage : public ::testing::TestWithParam<SampleStage> {};

// With two matches to use, no single step solves a stage, so every step can be taken back.
TEST_P(UndoEveryStage, EachUndoRestoresTheStateBeforeItsStepAndThenThereIsNothingLeft) {
  BoardRig rig;
  rig.Load(WithCount(GetParam().stage, 2));
  rig.screen->header = "title";  // as the game screen shows it from the load on
  const std::vector<SlotRef> taps = PlayerTaps(rig);
  std::vector<std::string> before;
  for (const SlotRef& tap : taps) {
    before.push_back(BoardText(rig));
    rig.TapSlot(tap.row, tap.bit);
    rig.Settle();
    ASSERT_NE(BoardText(rig), before.back()) << "a tap that changed nothing";
  }
  const int moves = rig.screen->moveCount;
  for (std::size_t i = taps.size(); i-- > 0;) {
    ASSERT_TRUE(rig.board->Undo());
    EXPECT_EQ(BoardText(rig), before[i]) << "after undoing step " << i;
  }
  EXPECT_EQ(rig.screen->moveCount, moves);  // an undo is no new move, and takes none away
  const int refusals = rig.Played("Sounds/se_no_move");
  EXPECT_FALSE(rig.board->Undo());
  EXPECT_EQ(rig.Played("Sounds/se_no_move"), refusals + 1);
  EXPECT_EQ(BoardText(rig), before[0]);

  // The rebuilt board plays on: the same taps give the same states again.
  for (std::size_t i = 0; i < taps.size(); ++i) {
    EXPECT_EQ(BoardText(rig), before[i]) << "replaying step " << i;
    rig.TapSlot(taps[i].row, taps[i].bit);
    rig.Settle();
  }
}

INSTANTIATE_TEST_SUITE_P(SampleStages, UndoEveryStage, ::testing::ValuesIn(AllSampleStages()),
                         [](const auto& info) { return info.param.name; });

TEST(Undo, IsRefusedWhileAMatchFliesAndWhenNothingIsLeftAndTheUndoButtonHops) {
  BoardRig rig;
  engine::GameObject* button = rig.world().CreateObject("Undo");
  button->transform.localPosition = {2, -3.2f, 0};
  rig.board->undoButton = button;
  rig.Load(WithCount(SquaresMove(), 2));
  rig.screen->header = "title";
  EXPECT_FALSE(rig.board->Undo());  // nothing played yet
  EXPECT_EQ(rig.Played("Sounds/se_no_move"), 1);
  rig.driver.StepSeconds(0.1);
  EXPECT_GT(button->transform.localPosition.y, -3.2f);
  rig.driver.StepSeconds(0.3);
  EXPECT_NEAR(button->transform.localPosition.y, -3.2f, 1e-5f);

  const std::string before = BoardText(rig);
  rig.TapSlot(0, 59);
  EXPECT_FALSE(rig.board->CanUndo());
  EXPECT_FALSE(rig.board->Undo());  // the match is in the air
  EXPECT_EQ(rig.Played("Sounds/se_no_move"), 2);
  EXPECT_TRUE(rig.board->isTweenMoving);  // the refusal leaves the flight's lock alone
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "S.....");
  EXPECT_TRUE(rig.board->Undo());
  EXPECT_EQ(BoardText(rig), before);
}

TEST(Undo, TakesBackTheStepsAfterAHintButNeverTheHintsOwn) {
  BoardRig rig;
  rig.Load(WithCount(SquaresMove(), 2));
  rig.TapSlot(0, 62);  // the player's wrong move, 0:62 to 1:59
  rig.Settle();
  rig.TapSlot(1, 59);
  rig.Settle();
  rig.StartHint();  // takes the move back, then moves 0:59 onto the answer slot 0:57
  rig.driver.StepSeconds(1.35 + 0.3);
  rig.Settle();
  ASSERT_EQ(rig.MatchTagAt(0, 57), TagName::UnMovable);
  EXPECT_EQ(rig.board->UndoSteps(), 0);
  EXPECT_FALSE(rig.board->Undo());
  EXPECT_EQ(rig.MatchTagAt(0, 57), TagName::UnMovable);

  const std::string afterHint = BoardText(rig);
  rig.TapSlot(0, 62);
  rig.Settle();
  rig.TapSlot(1, 59);
  rig.Settle();
  EXPECT_TRUE(rig.board->Undo());
  EXPECT_TRUE(rig.board->Undo());
  EXPECT_EQ(BoardText(rig), afterHint);
  EXPECT_EQ(rig.MatchTagAt(0, 57), TagName::UnMovable);
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 1);  // the hint's move stays counted
  EXPECT_FALSE(rig.board->Undo());
}

TEST(Undo, ARetryLeavesNothingToTakeBack) {
  BoardRig rig;
  rig.Load(WithCount(SquaresDelete(), 2));
  rig.TapSlot(0, 57);
  rig.Settle();
  rig.board->ResetStage(*rig.board->State().stageInfo());
  rig.Settle();
  EXPECT_EQ(rig.board->UndoSteps(), 0);
  EXPECT_FALSE(rig.board->Undo());
}

}  // namespace
}  // namespace board_test
