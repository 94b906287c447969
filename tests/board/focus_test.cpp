#include <gtest/gtest.h>

#include <cmath>

#include "board_rig.h"
#include "board_state.h"
#include "engine/world.h"
#include "sample_stages.h"

namespace board_test {
namespace {

bool FocusedOn(BoardRig& rig, int row, int bit) {
  const auto focus = rig.board->FocusedPoint();
  if (!focus) return false;
  const auto slot = rig.board->GetPositionBitMapValue(focus->x, focus->y);
  return slot && slot->row == row && slot->bit == bit;
}

// Walk the focus with arrow steps towards a slot, as a player at the keyboard would.
void WalkTo(BoardRig& rig, int row, int bit) {
  const engine::Vec3 goal = rig.board->transform().InverseTransformPoint(SlotWorldPoint(rig, row, bit));
  for (int step = 0; step < 20 && !FocusedOn(rig, row, bit); ++step) {
    const auto at = rig.board->FocusedPoint();
    const float ox = goal.x - at->x, oy = goal.y - at->y;
    if (std::fabs(ox) > std::fabs(oy)) rig.board->MoveFocus(ox > 0 ? 1 : -1, 0);
    else rig.board->MoveFocus(0, oy > 0 ? 1 : -1);
  }
  ASSERT_TRUE(FocusedOn(rig, row, bit)) << row << ":" << bit;
}

TEST(BoardFocus, ArrowsWalkTheSlotsAndAPressPlaysWhatIsThere) {
  BoardRig rig;
  rig.Load(SquaresMove());  // move 0:59 onto 0:57
  EXPECT_FALSE(rig.board->PressFocused());  // the first press only shows the focus
  EXPECT_TRUE(FocusedOn(rig, 0, 61));       // the top-left slot
  EXPECT_TRUE(rig.board->MoveFocus(-1, 0));  // down-left to the first vertical
  EXPECT_TRUE(FocusedOn(rig, 0, 62));
  EXPECT_FALSE(rig.board->MoveFocus(-1, 0));  // nothing further left
  WalkTo(rig, 0, 59);
  EXPECT_TRUE(rig.board->PressFocused());
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "S.....");
  EXPECT_TRUE(FocusedOn(rig, 0, 59));  // the emptied slot keeps the focus
  WalkTo(rig, 0, 57);
  EXPECT_TRUE(rig.board->PressFocused());
  rig.Settle();
  EXPECT_EQ(rig.screen->goals, 1);
  EXPECT_EQ(rig.screen->moveCount, 2);
}

TEST(BoardFocus, APressWhileTouchesAreBlockedDoesNothingAndANewStageDropsTheFocus) {
  BoardRig rig;
  rig.Load(SquaresMove());
  rig.board->MoveFocus(0, 0);
  WalkTo(rig, 0, 59);
  rig.shadow->raycastTarget = true;  // the opening or a dialog keeps presses off the board
  EXPECT_FALSE(rig.board->PressFocused());
  EXPECT_TRUE(HasBit(rig, 0, 59));
  rig.Load(SquaresAdd());
  EXPECT_FALSE(rig.board->FocusedPoint());
  ASSERT_NE(rig.world().FindIncludingInactive("BoardFocusRing"), nullptr);
  EXPECT_EQ(rig.world().Find("BoardFocusRing"), nullptr);  // hidden
}

}  // namespace
}  // namespace board_test
