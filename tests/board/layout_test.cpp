/*
 * Loads stages into a rig and checks what the board has built from them: which objects stand on
 * which slots, their tags, scale, draw order and whether they show. Two helpers read the board's
 * child list, and PositionBitMap, which leads from a position to a "row:bit" text, is checked
 * beside it. A slot can be in that map while its outline is hidden, so objects and map entries are
 * counted separately.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/tag_name.h"
#include "board_rig.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "sample_stages.h"

namespace board_test {
namespace {

using board::TagName;

// Keeps the order of the child list, which the draw order test relies on, and skips objects marked
// destroyed that the list may still hold.
std::vector<engine::GameObject*> Children(BoardRig& rig) {
  std::vector<engine::GameObject*> out;
  for (engine::Transform* t : rig.board->transform().children())
    if (!t->gameObject()->destroyed()) out.push_back(t->gameObject());
  return out;
}

// With activeOnly false, hidden objects count too, which tells an outline that is hidden from one
// that does not exist.
int CountTag(BoardRig& rig, const std::string& tag, bool activeOnly = true) {
  int n = 0;
  for (engine::GameObject* go : Children(rig))
    if (go->tag == tag && (!activeOnly || go->activeSelf())) ++n;
  return n;
}

TEST(Layout, AOneCellSquareRegistersItsFourSlotsAtScaleOnePointSix) {
  BoardRig rig;
  // Row 0 holds bits 62, 60 and 61 and row 1 holds bit 61, which gives the four "row:bit" values
  // expected below.
  rig.Load(MakeStage(board::kFormSquare, board::kOperationMove, 1, {Bits({62, 60, 61}), Bits({61})},
                     {Bits({62, 60, 61}), Bits({61})}, 1, 1, 1));
  EXPECT_FLOAT_EQ(rig.board->match_scale, 1.6f);
  std::set<std::string> values;
  for (const auto& [key, value] : rig.board->PositionBitMap) values.insert(value);
  EXPECT_EQ(values, (std::set<std::string>{"0:62", "0:60", "0:61", "1:61"}));
  for (engine::GameObject* go : Children(rig)) EXPECT_FLOAT_EQ(go->transform.localScale.x, 1.6f);
}

struct StartCase {
  const char* name;
  int operation;
  const char* fullSlotMatch;  // the tag of a match on a slot full at the start
  int activeEmptyOutlines;    // outlines of empty slots that show
};

class LayoutByOperation : public testing::TestWithParam<StartCase> {};

// SquaresAdd's bitmaps: five slots full, two empty.
TEST_P(LayoutByOperation, FullSlotsGetADarkOutlineAndAMatchEmptySlotsALightOutline) {
  BoardRig rig;
  board::Stage stage = SquaresAdd();
  // Changing just the operation keeps the bitmaps, so five full and two empty slots hold in each
  // case while tags and visibility differ.
  stage.operation = GetParam().operation;
  rig.Load(stage);
  EXPECT_EQ(CountTag(rig, TagName::DarkShadow), 5);
  EXPECT_EQ(CountTag(rig, GetParam().fullSlotMatch), 5);
  EXPECT_EQ(CountTag(rig, TagName::Shadow, false), 2);
  EXPECT_EQ(CountTag(rig, TagName::Shadow), GetParam().activeEmptyOutlines);
  // 5 full + 2 empty = 7 keys, on delete stages too, where both empty outlines are hidden.
  EXPECT_EQ(rig.board->PositionBitMap.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Operations, LayoutByOperation,
                         testing::Values(StartCase{"Add", board::kOperationAdd, TagName::UnMovable, 2},
                                         StartCase{"Delete", board::kOperationDelete, TagName::Movable, 0},
                                         StartCase{"Move", board::kOperationMove, TagName::Movable, 2}),
                         [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(Layout, OutlinesComeFirstInTheChildOrderSoTheyAreDrawnBehindEveryMatch) {
  BoardRig rig;
  rig.Load(SquaresMove());
  // Stays true from the first match on, so an outline anywhere later in the child order fails.
  bool seenMatch = false;
  for (engine::GameObject* go : Children(rig)) {
    const bool outline = go->tag == TagName::Shadow || go->tag == TagName::DarkShadow;
    if (!outline) seenMatch = true;
    EXPECT_FALSE(outline && seenMatch) << "an outline after a match";
  }
  // A press on a full slot reaches its match, not the outline under it.
  engine::GameObject* match = rig.MatchAt(0, 62);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(rig.world().input.HitTest(match->transform.position()), match);
}

TEST(Layout, AMinusShowsAnEmptyBarSlotOnMoveStagesAndNoneOnDeleteStages) {
  for (int operation : {board::kOperationMove, board::kOperationDelete}) {
    BoardRig rig;
    // Start and answer are both 8 - 1 = 7. Slot 0:14 is the operator's upright bar, which a minus
    // leaves empty.
    rig.Load(MakeStage(board::kFormDigit, operation, 1, {Equation(8, '-', 1, 7)}, {Equation(8, '-', 1, 7)}));
    engine::GameObject* bar = rig.ObjectAt(0, 14, TagName::Shadow);
    if (operation == board::kOperationMove) {
      ASSERT_NE(bar, nullptr);
      EXPECT_TRUE(bar->activeSelf());
    } else {
      // The slot is missing altogether here, unlike the hidden outlines of a square delete stage,
      // which keep their keys.
      EXPECT_EQ(bar, nullptr);
      for (const auto& [key, value] : rig.board->PositionBitMap) EXPECT_NE(value, "0:14");
    }
  }
}

TEST(Layout, ThePressPassesThroughTheOperatorsFixedBarButNotTheEqualsSign) {
  BoardRig rig;
  rig.Load(DigitsDelete());
  int transparent = 0, solid = 0;
  for (engine::GameObject* go : Children(rig)) {
    if (go->tag != TagName::UnMovable) continue;
    (go->GetComponent<engine::BoxCollider2D>()->raycastTarget ? solid : transparent) += 1;
    // Fixed strokes stand where no slot is, except the plus's bar, which crosses its vertical.
    const auto slot = rig.board->GetPositionBitMapValue(go->transform);
    // The lookup goes by position, so the plus's level bar finds the slot of the upright it
    // crosses, and a bar with no slot at its place gets an empty result.
    EXPECT_TRUE(!slot || slot->bit == 14);
  }
  EXPECT_EQ(transparent, 1);  // the plus's horizontal bar
  EXPECT_EQ(solid, 2);        // the two bars of the equals sign
  // Pressing the middle of the plus reaches its vertical bar, the one slot there.
  engine::GameObject* bar = rig.MatchAt(0, 14);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(rig.world().input.HitTest(bar->transform.position()), bar);
}

TEST(Layout, AnAddStagesPlusIsAFixedMatchWithoutAnOutlineThatRegistersItsSlotWhenItLands) {
  BoardRig rig;
  rig.Load(DigitsAdd(), false);
  auto registered = [&] {
    for (const auto& [key, value] : rig.board->PositionBitMap)
      if (value == "0:14") return true;
    return false;
  };
  EXPECT_FALSE(registered());
  // Opening flights land after 2.25 seconds, so 2.3 is just past the landing.
  rig.driver.StepSeconds(2.3);
  EXPECT_TRUE(registered());
  engine::GameObject* bar = rig.ObjectAt(0, 14, TagName::UnMovable);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(rig.OutlineAt(0, 14), nullptr);
}

TEST(Layout, AStrokeOnANumberStageIsAMatchOverAnOutlineAtTheDigitsAnchor) {
  BoardRig rig;
  rig.Load(NumberMove());
  // One digit at scale 1.2: its upper-left stroke stands at (-0.9 ms, 0.9 ms).
  EXPECT_FLOAT_EQ(rig.board->match_scale, 1.2f);
  engine::GameObject* upperLeft = rig.MatchAt(0, 47);
  ASSERT_NE(upperLeft, nullptr);
  // The key is "x:y" with two decimals: 0.9 * 1.2 = 1.08 on both axes, with x negative.
  EXPECT_EQ(board::DragController::GetPositionBitMapKey(upperLeft->transform), "-1.08:1.08");
  EXPECT_NE(rig.OutlineAt(0, 47), nullptr);
}

}  // namespace
}  // namespace board_test
