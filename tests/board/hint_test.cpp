/*
 * Checks the hint as a timed sequence: it first takes back what the player did, waits 1.35 seconds
 * from its start, then plays one step of the answer itself. The tests step the clock past that
 * wait and read the bits, tags, counters and move count. What a hint places or leaves behind is
 * tagged UnMovable, so the player cannot undo it by tapping. Several tests start the hint with a
 * player's flight still in the air, where the order of undo and step matters most.
 */
#include <gtest/gtest.h>

#include "board/tag_name.h"
#include "board_rig.h"
#include "engine/sprite.h"
#include "sample_stages.h"

namespace board_test {
namespace {

using board::TagName;

// The marker a hint leaves where it took a match away: a light outline that ignores presses.
engine::GameObject* MarkerAt(BoardRig& rig, int row, int bit) {
  // A match placed by a hint carries the same UnMovable tag, so the tag alone is not enough; the
  // outline sprite tells the marker apart.
  for (engine::GameObject* go : rig.driver.FindWithTag(TagName::UnMovable)) {
    const auto slot = rig.board->GetPositionBitMapValue(go->transform);
    if (slot && slot->row == row && slot->bit == bit &&
        go->GetComponent<engine::SpriteRenderer>()->sprite == "match_outline")
      return go;
  }
  return nullptr;
}

// SquaresMove with two moves: the player's wrong move (0:62 to 1:59) goes back first.
TEST(Hint, UndoesThePlayersMoveWaitsOnePointThreeFiveSecondsThenMovesAMisplacedMatch) {
  BoardRig rig;
  rig.Load(WithCount(SquaresMove(), 2));
  rig.TapSlot(0, 62);
  rig.Settle();
  rig.TapSlot(1, 59);
  rig.Settle();
  ASSERT_EQ(rig.screen->moveCount, 2);

  rig.StartHint();
  EXPECT_TRUE(rig.board->hintShowing);
  EXPECT_TRUE(HasBit(rig, 0, 62));  // the undo flight has started
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 0);
  // 1.35 s is 81 frames of 1/60 s. Stopping one and a half frames short shows the board still
  // waiting, and the single Step below must then be the one that starts the hint's move.
  rig.driver.StepSeconds(1.35 - 1.5 * kFrame);
  EXPECT_TRUE(rig.board->isTweenMoving);  // the undo flight ended but keeps the lock
  EXPECT_FALSE(HasBit(rig, 0, 57));
  EXPECT_EQ(MarkerAt(rig, 0, 59), nullptr);
  rig.driver.Step();
  EXPECT_FALSE(rig.board->hintShowing);
  EXPECT_TRUE(HasBit(rig, 0, 57));
  EXPECT_NE(MarkerAt(rig, 0, 59), nullptr);
  rig.Settle();
  EXPECT_EQ(rig.MatchTagAt(0, 57), TagName::UnMovable);
  // Two from the player's lift and place and two from the hint's own move; taking the player's
  // move back adds none.
  EXPECT_EQ(rig.screen->moveCount, 4);
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 1);
  EXPECT_EQ(rig.Tray(), "o.....");
  EXPECT_TRUE(rig.hintButton->interactable);
}

TEST(Hint, OnADeleteStageLeavesAMarkerThatIgnoresPressesAndNoOutlineToRefill) {
  BoardRig rig;
  rig.Load(WithCount(SquaresDelete(), 2));
  rig.StartHint();
  // 0.2 s past the wait, when the step has cleared the bit and left its marker.
  rig.driver.StepSeconds(1.35 + 0.2);
  EXPECT_FALSE(HasBit(rig, 0, 57));
  engine::GameObject* marker = MarkerAt(rig, 0, 57);
  ASSERT_NE(marker, nullptr);
  // The marker is what a press at this point hits, so the tap below ends there and reaches nothing
  // under it.
  EXPECT_EQ(rig.world().input.HitTest(marker->transform.position()), marker);
  EXPECT_EQ(rig.ObjectAt(0, 57, TagName::DarkShadow), nullptr);
  EXPECT_EQ(rig.screen->moveCount, 1);

  rig.TapSlot(0, 57);
  EXPECT_FALSE(rig.board->isTweenMoving);
  EXPECT_FALSE(HasBit(rig, 0, 57));
  EXPECT_EQ(rig.board->State().matchCounter(), 1);
}

TEST(Hint, OnADeleteStageBringsThePlayersDeletionsBackFirst) {
  BoardRig rig;
  rig.Load(WithCount(SquaresDelete(), 2));
  rig.TapSlot(0, 62);
  rig.Settle();
  rig.StartHint();
  // The bit returns as soon as the undo starts, before any frame has run.
  EXPECT_TRUE(HasBit(rig, 0, 62));
  rig.driver.StepSeconds(2.0);
  EXPECT_TRUE(HasBit(rig, 0, 62));
  EXPECT_FALSE(HasBit(rig, 0, 57));
  // Only the hint's deletion of 0:57 is counted; the player's deletion of 0:62 was taken off
  // again.
  EXPECT_EQ(rig.board->State().matchCounter(), 1);
  EXPECT_NE(rig.ObjectAt(0, 62, TagName::DarkShadow), nullptr);
}

TEST(Hint, OnAnAddStagePlacesAFixedMatchThePlayerCannotLift) {
  BoardRig rig;
  rig.Load(SquaresAdd());
  rig.StartHint();
  rig.driver.StepSeconds(2.0);
  engine::GameObject* placed = rig.MatchAt(0, 59);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->tag, TagName::UnMovable);
  EXPECT_EQ(rig.OutlineTagAt(0, 59), TagName::DarkShadow);
  EXPECT_EQ(rig.screen->moveCount, 1);
  // The slot is filled by a match tagged UnMovable, so the press starts no flight and the bit
  // stays set.
  rig.Tap(placed);
  EXPECT_FALSE(rig.board->isTweenMoving);
  EXPECT_TRUE(HasBit(rig, 0, 59));
}

TEST(Hint, PerformsNoStepWhenEveryMatchIsOnAnAnswerSlotAndLeavesTheBoardUsable) {
  BoardRig rig;
  board::Stage stage = SquaresMove();
  // With the answer equal to the start, no match is misplaced once the player's lift is undone, so
  // the hint has no step to play.
  stage.answer = stage.initial;
  rig.Load(stage);
  rig.TapSlot(0, 62);
  rig.Settle();
  rig.StartHint();  // sends the lifted match back from the tray
  rig.driver.StepSeconds(2.0);
  EXPECT_EQ(rig.board->State().curBits(), stage.initial);
  EXPECT_EQ(MarkerAt(rig, 0, 62), nullptr);
  EXPECT_FALSE(rig.board->isTweenMoving);
  EXPECT_TRUE(rig.hintButton->interactable);
  rig.TapSlot(0, 59);
  EXPECT_TRUE(rig.board->isTweenMoving);
}

TEST(Hint, EachHintOfAMoveStageCountsTwoMovesAndTheLastOneSolvesIt) {
  BoardRig rig;
  rig.Load(SquaresMove());
  rig.StartHint();
  // Just past the 1.35 s wait, so the hint's flight has begun and Settle can follow it to the
  // goal.
  rig.driver.StepSeconds(1.4);
  rig.Settle();
  EXPECT_EQ(rig.screen->moveCount, 2);
  EXPECT_EQ(rig.screen->goals, 1);
  EXPECT_FALSE(rig.hintButton->interactable);
}

int MatchesOnSlot(BoardRig& rig, int row, int bit) {
  int count = 0;
  for (const char* tag : {TagName::Movable, TagName::Moved, TagName::UnMovable}) {
    for (engine::GameObject* go : rig.driver.FindWithTag(tag)) {
      const auto slot = rig.board->GetPositionBitMapValue(go->transform);
      // The hint's marker shares the UnMovable tag with fixed matches and would otherwise be
      // counted as a match.
      if (slot && slot->row == row && slot->bit == bit && go != MarkerAt(rig, row, bit)) ++count;
    }
  }
  return count;
}

// The hint pressed while the player's own match is still in the air.
TEST(Hint, AnAddStageHintWaitsForThePlayersPlaceAndSendsItBack) {
  BoardRig rig;
  rig.Load(SquaresAdd());
  rig.TapSlot(0, 59);
  // No Settle before this: the placed match is still flying when the hint starts.
  rig.StartHint();
  rig.driver.StepSeconds(2.0);
  rig.Settle();
  // A count of two would mean that the player's match stayed on the slot under the hint's.
  EXPECT_EQ(MatchesOnSlot(rig, 0, 59), 1);
  EXPECT_EQ(rig.MatchTagAt(0, 59), TagName::UnMovable);
  EXPECT_EQ(rig.board->State().matchCounter(), 1);
  // The hint's match counts towards the stage's two additions, so this second one solves it.
  rig.TapSlot(1, 59);
  rig.Settle();
  EXPECT_EQ(rig.screen->goals, 1);
}

TEST(Hint, ADeleteStageHintWaitsForThePlayersLiftAndPutsItBack) {
  BoardRig rig;
  rig.Load(WithCount(SquaresDelete(), 2));
  rig.TapSlot(0, 62);  // a match of the answer
  rig.StartHint();
  rig.driver.StepSeconds(2.0);
  rig.Settle();
  EXPECT_TRUE(HasBit(rig, 0, 62));
  EXPECT_NE(rig.OutlineAt(0, 62), nullptr);
  EXPECT_NE(MarkerAt(rig, 0, 57), nullptr);
  EXPECT_EQ(rig.board->State().matchCounter(), 1);
}

TEST(Hint, PressedDuringTheSolvingFlightPlaysNoStep) {
  BoardRig rig;
  rig.Load(SquaresMove());
  rig.TapSlot(0, 59);
  rig.Settle();
  rig.TapSlot(0, 57);
  // The flight to 0:57 is the one that solves the stage; a hint started now must neither undo it
  // nor be counted as used.
  rig.StartHint();
  rig.driver.StepSeconds(5.0);
  EXPECT_EQ(rig.screen->goals, 1);
  EXPECT_EQ(rig.board->State().curBits(), rig.board->State().stageInfo()->answer);
  EXPECT_EQ(rig.board->State().numHintUsed(), 0);
}

}  // namespace
}  // namespace board_test
