#include <gtest/gtest.h>

#include "board/tag_name.h"
#include "board_rig.h"
#include "engine/sprite.h"
#include "board_text.h"
#include "sample_stages.h"

namespace board_test {
namespace {

using board::TagName;

// Drag from one world point to another, as a finger would, in a few moves.
void DragWorld(BoardRig& rig, engine::Vec3 from, engine::Vec3 to) { rig.world().input.Drag(from, to, 6); }

// A drag back onto the slot it started from goes out of the way and comes back.
void DragSlot(BoardRig& rig, SlotRef from, SlotRef to) {
  const engine::Vec3 start = SlotWorldPoint(rig, from.row, from.bit);
  const engine::Vec3 end = SlotWorldPoint(rig, to.row, to.bit);
  if (from.row != to.row || from.bit != to.bit) return DragWorld(rig, start, end);
  engine::Input& input = rig.world().input;
  input.PointerDown(0, start);
  input.PointerMove(0, start + engine::Vec3{0, 1, 0});
  input.PointerMove(0, end);
  input.PointerUp(0, end);
}

struct DragCase {
  std::string name;
  board::Stage stage;
  SlotRef from;
  SlotRef to;
};

class DragOntoASlot : public ::testing::TestWithParam<DragCase> {};

// The same lift and place by drag and by two taps leave the same board, counters and moves.
TEST_P(DragOntoASlot, EndsAsTwoTapsDo) {
  const DragCase& c = GetParam();
  BoardRig tapped;
  tapped.Load(c.stage);
  tapped.TapSlot(c.from.row, c.from.bit);
  tapped.Settle();
  tapped.TapSlot(c.to.row, c.to.bit);
  tapped.Settle();

  BoardRig dragged;
  dragged.Load(c.stage);
  DragSlot(dragged, c.from, c.to);
  EXPECT_TRUE(dragged.board->isTweenMoving);  // the dropped match settles onto its slot
  dragged.Settle();
  EXPECT_EQ(BoardText(dragged), BoardText(tapped));
  EXPECT_EQ(dragged.screen->moveCount, tapped.screen->moveCount);
  EXPECT_EQ(dragged.screen->goals, tapped.screen->goals);
  EXPECT_EQ(dragged.board->UndoSteps(), 2);  // a lift and a place, each taken back alone
}

// SquaresMove: 0:59 is the start match outside the answer, 0:57 the answer slot, 1:59 an
// empty slot outside it. SquaresAdd: 0:59 and 1:59 are the empty answer slots.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragOntoASlot,
    ::testing::Values(DragCase{"MoveSolves", SquaresMove(), {0, 59}, {0, 57}},
                      DragCase{"MoveElsewhere", WithCount(SquaresMove(), 2), {0, 62}, {1, 59}},
                      DragCase{"MoveBackHome", SquaresMove(), {0, 59}, {0, 59}},
                      DragCase{"DigitsMoveSolves", DigitsMove(), {0, 14}, {0, 53}}),
    [](const auto& info) { return info.param.name; });

TEST(Drag, AnAddedMatchDraggedToAnotherSlotAndADeleteStagesMatchDraggedOntoAnEmptiedSlot) {
  for (const bool add : {true, false}) {
    SCOPED_TRACE(add ? "add" : "delete");
    const board::Stage stage = add ? SquaresAdd() : WithCount(SquaresDelete(), 2);
    BoardRig tapped, dragged;
    for (BoardRig* rig : {&tapped, &dragged}) {
      rig->Load(stage);
      rig->TapSlot(0, add ? 59 : 57);  // add: place a match; delete: take the stray away
      rig->Settle();
    }
    const SlotRef from = add ? SlotRef{0, 59} : SlotRef{0, 62};
    const SlotRef to = add ? SlotRef{1, 59} : SlotRef{0, 57};
    tapped.TapSlot(from.row, from.bit);
    tapped.Settle();
    tapped.TapSlot(to.row, to.bit);
    tapped.Settle();
    DragSlot(dragged, from, to);
    dragged.Settle();
    EXPECT_EQ(BoardText(dragged), BoardText(tapped));
    EXPECT_EQ(dragged.screen->moveCount, 3);
  }
}

TEST(Drag, DroppedAwayFromAnySlotTheMatchGoesToTheTrayAsALift) {
  BoardRig tapped, dragged;
  for (BoardRig* rig : {&tapped, &dragged}) rig->Load(SquaresMove());
  tapped.TapSlot(0, 59);
  tapped.Settle();
  DragWorld(dragged, SlotWorldPoint(dragged, 0, 59), {0, -4.6f, 0});
  EXPECT_TRUE(dragged.board->isTweenMoving);
  EXPECT_FALSE(HasBit(dragged, 0, 59));
  dragged.Settle(1.0);
  EXPECT_EQ(BoardText(dragged), BoardText(tapped));
  EXPECT_EQ(dragged.Tray(), "S.....");
  EXPECT_EQ(dragged.screen->moveCount, 1);
}

TEST(Drag, ARefusedLiftStaysRefusedWhenThePressDrags) {
  BoardRig tapped, dragged;
  for (BoardRig* rig : {&tapped, &dragged}) {
    rig->Load(SquaresMove());
    rig->TapSlot(0, 59);
    rig->Settle();
    rig->TapSlot(1, 59);  // the one move is used
    rig->Settle();
  }
  tapped.TapSlot(0, 62);
  tapped.Settle();
  // The sound controller is one for the process, so the newest rig hears both refusals.
  const int refusals = dragged.Played("Sounds/se_no_move");
  DragSlot(dragged, {0, 62}, {0, 57});
  EXPECT_EQ(dragged.Played("Sounds/se_no_move"), refusals + 1);
  EXPECT_EQ(dragged.screen->header, "alert");
  dragged.Settle();
  EXPECT_EQ(BoardText(dragged), BoardText(tapped));
  EXPECT_TRUE(HasBit(dragged, 0, 62));
  EXPECT_EQ(dragged.screen->moveCount, 2);
}

TEST(Drag, AHeldMatchFollowsThePointerAndLetsPressesThroughToTheSlotBelow) {
  BoardRig rig;
  rig.Load(SquaresMove());
  engine::GameObject* match = rig.MatchAt(0, 59);
  const engine::Vec3 from = SlotWorldPoint(rig, 0, 59);
  engine::Input& input = rig.world().input;
  input.PointerDown(0, from);
  EXPECT_TRUE(rig.world().IsAlive(match));
  EXPECT_EQ(rig.world().tweens.Count(match), 0);  // waits for the release or a drag
  input.PointerMove(0, from + engine::Vec3{0.5f, -0.5f, 0});
  EXPECT_NEAR(match->transform.position().x, from.x + 0.5f, 1e-4f);
  EXPECT_NEAR(match->transform.position().y, from.y - 0.5f, 1e-4f);
  const engine::Vec3 target = SlotWorldPoint(rig, 0, 57);
  engine::GameObject* outline = rig.OutlineAt(0, 57);
  const engine::Color wood = outline->GetComponent<engine::SpriteRenderer>()->color;
  input.PointerMove(0, target);
  EXPECT_EQ(rig.world().input.HitTest(target), outline);
  EXPECT_NE(outline->GetComponent<engine::SpriteRenderer>()->color, wood);  // lit: it would land here
  input.PointerMove(0, target + engine::Vec3{0, -2, 0});
  EXPECT_EQ(outline->GetComponent<engine::SpriteRenderer>()->color, wood);
  input.PointerMove(0, target);
  input.PointerUp(0, target);
  EXPECT_EQ(outline->GetComponent<engine::SpriteRenderer>()->color, wood);
  rig.Settle();
  EXPECT_TRUE(HasBit(rig, 0, 57));
  EXPECT_EQ(rig.screen->goals, 1);
}

TEST(Drag, APressWhoseReleaseNeverCameIsFinishedAsATapByTheNextPress) {
  BoardRig rig;
  rig.Load(WithCount(SquaresMove(), 2));
  engine::Input& input = rig.world().input;
  input.PointerDown(0, SlotWorldPoint(rig, 0, 59));
  input.PointerDown(0, SlotWorldPoint(rig, 0, 62));  // pressed again: the first release was lost
  rig.Settle();
  EXPECT_EQ(rig.Tray(), "S.....");
  EXPECT_FALSE(HasBit(rig, 0, 59));
  EXPECT_TRUE(HasBit(rig, 0, 62));  // the new press itself is not played
  EXPECT_FALSE(rig.board->isTweenMoving);
}

}  // namespace
}  // namespace board_test
