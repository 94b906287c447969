#include <gtest/gtest.h>

#include "board_rig.h"
#include "sample_stages.h"

namespace board_test {
namespace {

using Marks = std::array<bool, 3>;

TEST(GoalInScene, LiftingAMatchAndPuttingItBackOnItsSlotIsNoMove) {
  BoardRig rig;
  rig.Load(SquaresMove());
  rig.TapSlot(0, 59);
  rig.Settle();
  rig.TapSlot(0, 59);
  rig.Settle();
  EXPECT_EQ(rig.board->State().curBits(), rig.board->State().stageInfo()->initial);
  EXPECT_FALSE(rig.board->State().progress()[2]);
  EXPECT_EQ(rig.screen->goals, 0);
  // The lift and the place count one each, although the bits end where they began.
  EXPECT_EQ(rig.screen->moveCount, 2);
}

TEST(GoalInScene, ATwoMoveStageSolvedInOneMoveIsNotSolved) {
  BoardRig rig;
  rig.Load(WithCount(SquaresMove(), 2));
  rig.TapSlot(0, 59);
  rig.Settle();
  rig.TapSlot(0, 57);
  rig.Settle();
  EXPECT_EQ(rig.board->State().progress(), (Marks{true, true, false}));
  EXPECT_EQ(rig.screen->goals, 0);
  EXPECT_FALSE(rig.board->isTweenMoving);
}

TEST(GoalInScene, ADeleteStageWithTheRightFigureTooEarlyIsNotSolved) {
  BoardRig rig;
  rig.Load(WithCount(SquaresDelete(), 2));
  // This one deletion already gives the answer figure, but the count asks for two, so the third
  // mark stays off.
  rig.TapSlot(0, 57);
  rig.Settle();
  EXPECT_EQ(rig.board->State().progress(), (Marks{true, true, false}));
  EXPECT_EQ(rig.screen->goals, 0);
}

TEST(GoalInScene, TheSolvingFlightKeepsTheLockBlocksTouchesAndHandsOverOnce) {
  BoardRig rig;
  rig.Load(SquaresDelete());
  // Turned off by hand, so that the check after the goal would notice a landing that turned it on
  // again.
  rig.hintButton->interactable = false;
  rig.TapSlot(0, 57);
  rig.Settle();
  EXPECT_EQ(rig.board->State().progress(), (Marks{true, true, true}));
  EXPECT_EQ(rig.screen->goals, 1);
  EXPECT_TRUE(rig.board->isTweenMoving);
  EXPECT_TRUE(rig.shadow->raycastTarget);
  EXPECT_FALSE(rig.hintButton->interactable);
  rig.TapSlot(0, 62);  // the shade takes the press
  EXPECT_TRUE((rig.board->State().curBits()[0] >> 62) & 1u);
}

TEST(GoalInScene, AMarkStaysOnWhenTheCountIsRightButAStrayMatchRemains) {
  BoardRig rig;
  rig.Load(TrianglesMove());  // two triangles and a stray side
  EXPECT_EQ(rig.board->State().progress(), (Marks{false, true, false}));
}

}  // namespace
}  // namespace board_test
