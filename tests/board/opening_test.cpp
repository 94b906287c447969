/*
 * Checks what follows the loading of a stage: the matches fly up to their slots, a shade holds
 * presses off, the marks show the starting progress, and a second stage replaces the first.
 * Passing false to Load leaves the opening still to run, and the tests then move time on through
 * rig.driver.
 */
#include <gtest/gtest.h>

#include "board_rig.h"
#include "sample_stages.h"

namespace board_test {
namespace {

// One square cell: its top edge (row 0, bit 61) lies at x = 0, its left side at x = -1.44.
board::Stage OneCell() {
  return MakeStage(board::kFormSquare, board::kOperationMove, 1, {Bits({62, 60, 61}), Bits({61})},
                   {Bits({62, 60, 61}), Bits({61})}, 1, 1, 1);
}

// Finds a match by its local position rather than by slot, because one still flying in has not
// reached its slot. The tolerance absorbs float sums such as -1.44f - 0.2f; null means no movable
// match is there.
engine::GameObject* MatchNamedAt(BoardRig& rig, float x, float y) {
  for (engine::Transform* t : rig.board->transform().children()) {
    engine::GameObject* go = t->gameObject();
    if (go->tag == "MovableMatch" && std::abs(go->transform.localPosition.x - x) < 1e-4f &&
        std::abs(go->transform.localPosition.y - y) < 1e-4f)
      return go;
  }
  return nullptr;
}

TEST(Opening, MatchesStartBelowTheBoardAndLandOnTheirSlotsAfterTwoAndAQuarterSeconds) {
  BoardRig rig;
  rig.Load(OneCell(), false);
  // The top edge (x = 0) starts 0.2 to the right, the left side 0.2 further left, all unrotated.
  engine::GameObject* top = MatchNamedAt(rig, 0.2f, -6);
  engine::GameObject* left = MatchNamedAt(rig, -1.44f - 0.2f, -6);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(top->transform.localRotation, 0);

  // Stops one frame before 2.25 s, so that the single Step below is the frame of the landing.
  rig.driver.StepSeconds(2.25 - 1.0 / 60);
  // Either condition may hold a frame early; only both together would mean the match had already
  // landed.
  EXPECT_FALSE(rig.board->GetPositionBitMapValue(top->transform) && top->transform.localRotation == -90);
  rig.driver.Step();
  EXPECT_EQ(board::DragController::GetPositionBitMapKey(top->transform), "0.00:1.44");
  EXPECT_EQ(top->transform.localRotation, -90);
  EXPECT_EQ(board::DragController::GetPositionBitMapKey(left->transform), "-1.44:0.00");
}

TEST(Opening, TheShadeKeepsPressesOffTheBoardUntilTheScreenLetsThemThrough) {
  BoardRig rig;
  rig.Load(SquaresDelete(), false);
  EXPECT_EQ(rig.screen->openingBanners, 1);
  EXPECT_TRUE(rig.hintButton->interactable);
  EXPECT_TRUE(rig.replayButton->interactable);
  // The flight ends at 2.25 s, so here the shade alone stops the tap: fully transparent, but still
  // a raycast target.
  rig.driver.StepSeconds(2.3);
  EXPECT_TRUE(rig.shadow->raycastTarget);
  EXPECT_EQ(rig.shadow->color.a, 0);
  rig.TapSlot(0, 57);
  EXPECT_FALSE(rig.board->isTweenMoving);
  EXPECT_EQ(rig.screen->moveCount, 0);

  rig.shadow->raycastTarget = false;
  rig.TapSlot(0, 57);
  EXPECT_TRUE(rig.board->isTweenMoving);
  EXPECT_EQ(rig.screen->moveCount, 1);
}

TEST(Opening, TheMarksShowTheStartingPosition) {
  BoardRig rig;
  // 6 + 4 = 4: every digit is a digit, the equation is false, nothing is moved yet.
  rig.Load(DigitsMove(), false);
  EXPECT_EQ(rig.board->State().progress(), (std::array<bool, 3>{true, false, false}));
  // Each mark shows exactly one of its two pictures.
  EXPECT_TRUE(rig.board->star_on[0]->activeSelf());
  EXPECT_FALSE(rig.board->star_off[0]->activeSelf());
  EXPECT_FALSE(rig.board->check_on[1]->activeSelf());
  EXPECT_TRUE(rig.board->check_off[1]->activeSelf());
  EXPECT_FALSE(rig.board->check2_on[2]->activeSelf());
  EXPECT_TRUE(rig.board->check2_off[2]->activeSelf());
}

TEST(Opening, LoadingANewStageReplacesEveryObjectAndKeyOfTheOldOne) {
  BoardRig rig;
  rig.Load(SquaresDelete());
  rig.TapSlot(0, 57);
  // No Settle follows the tap, so the lifted match is still in flight when the new stage is
  // loaded.
  rig.Load(NumberMove());
  for (engine::Transform* t : rig.board->transform().children())
    EXPECT_TRUE(t->gameObject()->tag == "ShadowMatch" || t->gameObject()->tag == "DarkShadowMatch" ||
                t->gameObject()->tag == "MovableMatch");
  // One key for each of the seven strokes of a single digit.
  EXPECT_EQ(rig.board->PositionBitMap.size(), 7u);
  EXPECT_EQ(rig.Tray(), "......");
}

}  // namespace
}  // namespace board_test
