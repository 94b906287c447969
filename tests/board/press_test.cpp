/*
 * Drives presses through the board and checks the slot bits, tray, counters, header, sounds and
 * flights. Tap and TapSlot act as the player, while the ObjectPress and DirectMove tests hand
 * objects straight to OnPointerDown. Slot bits change at the press but the match lands later, and
 * a player's press during a flight is ignored, so Settle comes between presses that must both
 * count. Tray strings have one letter a place: S a spare match, o an outline, B both, a dot
 * nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/tag_name.h"
#include "board_rig.h"
#include "sample_stages.h"

namespace board_test {
namespace {

using board::TagName;

TEST(Press, ALiftFliesTheMatchIntoTheTrayInTmSeconds) {
  BoardRig rig;
  rig.Load(WithCount(SquaresDelete(), 2));
  engine::GameObject* stray = rig.MatchAt(0, 57);
  rig.Tap(stray);
  EXPECT_TRUE(rig.board->isTweenMoving);
  EXPECT_FALSE(HasBit(rig, 0, 57));  // the slot is empty at once
  EXPECT_EQ(rig.screen->moveCount, 1);
  EXPECT_EQ(rig.Played("Sounds/se_move"), 1);
  // On a lift the tray changes only at the landing: one frame before 0.2 s both places are still
  // bare outlines, and the next frame removes the flying object and fills the first.
  rig.driver.StepSeconds(0.2 - kFrame);
  EXPECT_TRUE(rig.world().IsAlive(stray));
  EXPECT_EQ(rig.Tray(), "oo....");
  rig.driver.Step();
  EXPECT_FALSE(rig.world().IsAlive(stray));
  EXPECT_FALSE(rig.board->isTweenMoving);
  EXPECT_EQ(rig.Tray(), "Bo....");
  EXPECT_EQ(rig.board->State().matchCounter(), 1);
}

TEST(Press, APlaceFliesATrayMatchOntoTheSlotInTmSeconds) {
  BoardRig rig;
  rig.Load(SquaresAdd());
  rig.TapSlot(0, 59);
  EXPECT_TRUE(HasBit(rig, 0, 59));
  // Unlike a lift, a place changes the tray at the press: BB becomes Bo at once, and the match
  // lands 0.2 s later.
  EXPECT_EQ(rig.Tray(), "Bo....");
  rig.driver.StepSeconds(0.2 - kFrame);
  EXPECT_TRUE(rig.board->isTweenMoving);
  rig.driver.Step();
  EXPECT_FALSE(rig.board->isTweenMoving);
  engine::GameObject* placed = rig.MatchAt(0, 59);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->tag, TagName::Movable);
  EXPECT_EQ(placed->transform.localRotation, -90);
  EXPECT_FLOAT_EQ(placed->transform.localScale.x, rig.board->match_scale);
}

TEST(Press, ADeleteStageRefusesTheThirdLiftUntilAMatchIsPutBack) {
  BoardRig rig;
  rig.Load(WithCount(SquaresDelete(), 2));
  rig.TapSlot(0, 57);
  rig.Settle();
  rig.TapSlot(0, 62);
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "BB....");

  engine::GameObject* third = rig.MatchAt(1, 62);
  const engine::Vec3 before = third->transform.localPosition;
  // Both allowed lifts are used, so the press is refused: the match returns to exactly where it
  // was and keeps its slot bit.
  rig.Tap(third);
  EXPECT_EQ(rig.Played("Sounds/se_no_move"), 1);
  EXPECT_EQ(rig.screen->header, "alert");
  EXPECT_EQ(rig.screen->moveCount, 2);
  rig.Settle();
  EXPECT_EQ(third->transform.localPosition, before);
  EXPECT_TRUE(HasBit(rig, 1, 62));

  rig.Tap(rig.OutlineAt(0, 62));  // the dark outline takes a match back from the tray
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "Bo....");
  EXPECT_TRUE(HasBit(rig, 0, 62));
  rig.Tap(third);
  EXPECT_EQ(rig.screen->header, "title");
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "BB....");
  // Two lifts, one match put back and one more lift make 4; the refused press is not counted.
  EXPECT_EQ(rig.screen->moveCount, 4);
}

// SquaresMove: row 0 bit 59 is a start match that is not in the answer; row 0 bit 57 is the
// empty answer slot, row 1 bit 59 an empty slot outside the answer.
TEST(Press, AMoveStageRefusesASecondStartMatchButLetsTheMovedOneMoveOn) {
  BoardRig rig;
  rig.Load(SquaresMove());
  rig.TapSlot(0, 59);
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "S.....");
  rig.TapSlot(1, 59);
  rig.Settle();
  // Counts start matches taken off their slots, not flights. Moving the same match on from 1:59 to
  // 0:57 leaves it at 1, which is why that lift is allowed while 0:62 is refused.
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 1);
  EXPECT_EQ(rig.Tray(), "o.....");
  EXPECT_EQ(rig.MatchTagAt(1, 59), TagName::Moved);

  rig.TapSlot(0, 62);
  EXPECT_EQ(rig.screen->header, "alert");
  rig.Settle();
  EXPECT_TRUE(HasBit(rig, 0, 62));

  rig.TapSlot(1, 59);
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "S.....");
  rig.TapSlot(0, 57);
  rig.Settle();
  EXPECT_TRUE(HasBit(rig, 0, 57));
  EXPECT_EQ(rig.Tray(), "o.....");
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 1);
  EXPECT_EQ(rig.screen->goals, 1);
}

TEST(Press, PuttingALiftedMatchBackOnAStartSlotDropsItsTraySlotAndShiftsTheRest) {
  BoardRig rig;
  rig.Load(WithCount(SquaresMove(), 2));
  rig.TapSlot(0, 59);
  rig.Settle();
  rig.TapSlot(0, 62);
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "SS....");
  // The count rises at the lift, with both matches still in the tray; filling a start slot again
  // brings it back to 1 below.
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 2);
  rig.TapSlot(0, 57);  // onto a slot empty at the start: the second spare becomes a used move
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "So....");
  rig.TapSlot(0, 59);  // back onto a start slot: the last spare's slot goes, the move shifts left
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "o.....");
  EXPECT_EQ(rig.board->State().movingMatchCounter(), 1);
  EXPECT_EQ(rig.MatchTagAt(0, 59), TagName::Movable);
}

TEST(Press, AnAddStageLetsThePlayerLiftAnAddedMatchBack) {
  BoardRig rig;
  rig.Load(SquaresAdd());
  rig.TapSlot(0, 59);
  rig.Settle();
  // matchCounter follows the spares in the tray: 2 at the start, 1 after the place, 2 again after
  // the lift.
  EXPECT_EQ(rig.board->State().matchCounter(), 1);
  rig.TapSlot(0, 59);
  rig.Settle();
  EXPECT_EQ(rig.board->State().matchCounter(), 2);
  EXPECT_EQ(rig.Tray(), "BB....");
  EXPECT_FALSE(HasBit(rig, 0, 59));
}

TEST(Press, FixedMatchesPressesDuringAFlightAndEmptySlotsWithAnEmptyTrayAreIgnored) {
  BoardRig rig;
  rig.Load(SquaresAdd());
  rig.TapSlot(0, 62);  // a start match of an add stage is fixed
  EXPECT_FALSE(rig.board->isTweenMoving);
  rig.TapSlot(0, 59);
  rig.TapSlot(1, 59);  // still in the air: ignored
  rig.Settle();
  EXPECT_FALSE(HasBit(rig, 1, 59));
  EXPECT_EQ(rig.screen->moveCount, 1);

  // A move stage opens with an empty tray, so even the empty answer slot has nothing to take.
  BoardRig moveRig;
  moveRig.Load(SquaresMove());
  moveRig.TapSlot(0, 57);
  EXPECT_FALSE(moveRig.board->isTweenMoving);
  EXPECT_EQ(moveRig.screen->moveCount, 0);
}

TEST(Press, TwoRefusalsTwoSecondsApartRestoreTheTitleAtThreeAndAgainAtFiveSeconds) {
  BoardRig rig;
  rig.Load(NumberDelete());
  rig.TapSlot(0, 47);  // the upper-left stroke of the 8: one deletion, not the answer
  rig.Settle();
  // The moment of the first refusal. Each refusal restores the title 3 s after its own press: the
  // first at 3 s, the second, pressed at 2 s, at 5 s.
  const double start = rig.now();
  rig.TapSlot(0, 43);
  EXPECT_EQ(rig.screen->header, "alert");
  rig.driver.StepSeconds(2.0);
  rig.TapSlot(0, 43);
  EXPECT_EQ(rig.screen->header, "alert");
  // Stops just short of 3 s, so that the one Step below crosses the mark; the 5 s check works the
  // same way.
  rig.driver.StepSeconds(start + 3.0 - rig.now() - 1.5 * kFrame);
  EXPECT_EQ(rig.screen->header, "alert");
  rig.driver.Step();
  EXPECT_EQ(rig.screen->header, "title");  // the first refusal's routine cuts the second short
  rig.screen->header = "elsewhere";
  rig.driver.StepSeconds(start + 5.0 - rig.now() - 1.5 * kFrame);
  EXPECT_EQ(rig.screen->header, "elsewhere");
  rig.driver.Step();
  EXPECT_EQ(rig.screen->header, "title");
}

TEST(Press, TheRefusalHopOfAHorizontalMatchGoesSidewaysByAQuarterOfTheHopHeight) {
  BoardRig rig;
  rig.Load(NumberDelete());
  rig.TapSlot(0, 47);
  rig.Settle();
  engine::GameObject* top = rig.MatchAt(0, 46);  // horizontal, angle -90
  const engine::Vec3 start = top->transform.localPosition;
  // The only deletion is used up, so this press is refused. The hop takes nine frames out and nine
  // back, and -0.425 is a quarter of a hop height of 1.7.
  rig.Tap(top);
  rig.driver.Step(9);  // timeUp: the top of the hop
  EXPECT_NEAR(top->transform.localPosition.x - start.x, -0.425f, 1e-4f);
  EXPECT_NEAR(top->transform.localPosition.y - start.y, 0, 1e-4f);
  EXPECT_TRUE(rig.board->isTweenMoving);
  rig.driver.Step(9);
  EXPECT_EQ(top->transform.localPosition, start);
  EXPECT_FALSE(rig.board->isTweenMoving);
}

// One direct press on the outline at row and bit, with the tag expected on the match it places.
// The name becomes part of the gtest name, so it must be unique and free of spaces and
// punctuation.
struct ObjectPressCase {
  const char* name;
  board::Stage stage;
  int row, bit;
  const char* placedTag;
};

class ObjectPress : public testing::TestWithParam<ObjectPressCase> {};

// The reset and the hint press objects directly: while the board is locked, without touching
// the header or the move count, and what they place on an empty start slot is fixed.
TEST_P(ObjectPress, PlacesAFixedMatchEvenWhileLockedWithoutCountingAMove) {
  BoardRig rig;
  rig.Load(GetParam().stage);
  // A move stage opens without a spare to place. Lifting 0:59 provides one and also empties that
  // start slot for the last case; the add stage has spares from the start.
  if (GetParam().stage.operation == board::kOperationMove) {
    rig.TapSlot(0, 59);
    rig.Settle();
  }
  const int moves = rig.screen->moveCount;
  rig.board->isTweenMoving = true;
  rig.screen->header = "untouched";
  rig.board->OnPointerDown(rig.OutlineAt(GetParam().row, GetParam().bit));
  rig.Settle();
  engine::GameObject* placed = rig.MatchAt(GetParam().row, GetParam().bit);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->tag, GetParam().placedTag);
  EXPECT_EQ(rig.screen->moveCount, moves);
  EXPECT_EQ(rig.screen->header, "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Stages, ObjectPress,
    testing::Values(ObjectPressCase{"Add", SquaresAdd(), 0, 59, TagName::UnMovable},
                    ObjectPressCase{"MoveOntoAnEmptyStartSlot", SquaresMove(), 0, 57, TagName::UnMovable},
                    ObjectPressCase{"MoveBackOntoAStartSlot", SquaresMove(), 0, 59, TagName::Movable}),
    [](const testing::TestParamInfo<ObjectPressCase>& info) { return std::string(info.param.name); });

TEST(ObjectPress, ARefusalLeavesTheHeaderAlone) {
  BoardRig rig;
  rig.Load(NumberDelete());
  rig.TapSlot(0, 47);
  rig.Settle();
  rig.screen->header = "untouched";
  rig.board->OnPointerDown(rig.MatchAt(0, 43));
  EXPECT_EQ(rig.Played("Sounds/se_no_move"), 1);
  // Waits past the 3 s after which a player's refusal would restore the title, so neither the
  // alert nor the restoring may have touched the header.
  rig.driver.StepSeconds(3.5);
  EXPECT_EQ(rig.screen->header, "untouched");
}

TEST(DirectMove, FliesStraightToTheSlotInTimeUpPlusTimeDownAndMarksTheTray) {
  BoardRig rig;
  rig.Load(WithCount(SquaresMove(), 2));
  engine::GameObject* from = rig.MatchAt(0, 59);
  // Direction 2 makes a move. Both slot bits and the tray change at the press, though the match
  // needs 1.05 s to arrive.
  rig.board->OnPointerDown(from, rig.OutlineAt(0, 57), 2);
  EXPECT_FALSE(HasBit(rig, 0, 59));
  EXPECT_TRUE(HasBit(rig, 0, 57));
  EXPECT_EQ(rig.Tray(), "o.....");
  rig.driver.StepSeconds(1.05 - kFrame);
  EXPECT_TRUE(rig.board->isTweenMoving);
  rig.driver.Step();
  EXPECT_FALSE(rig.board->isTweenMoving);
  engine::GameObject* arrived = rig.MatchAt(0, 57);
  ASSERT_NE(arrived, nullptr);
  // The moved match is fixed, so a player's press would ignore it, yet the direct undo below can
  // still fly it back.
  EXPECT_EQ(arrived->tag, TagName::UnMovable);
  EXPECT_EQ(arrived->transform.localRotation, -90);

  // Undoing a move (direction 1) gives the used move back and brings a movable match.
  rig.board->OnPointerDown(arrived, rig.OutlineAt(0, 59), 1);
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "......");
  EXPECT_EQ(rig.MatchTagAt(0, 59), TagName::Movable);
}

}  // namespace
}  // namespace board_test
