/*
 * Checks where each stage form places its match slots: their row and bit, position, rotation and
 * scale, and whether a match lies in them. Stages are built by hand and laid out with LayOutStage,
 * and the resulting entries are searched for single slots. The expected numbers are written as
 * multiples of the match scale, so they follow the layout's own units. The last test goes over
 * many full boards and makes sure that no two slots of a stage share a position key.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/core/position_key.h"
#include "board/core/slot_layout.h"
#include "tests/board_core/board_builders.h"

namespace board {
namespace {

using testing::EquationRow;
using testing::FullSquareGrid;
using testing::FullTriangleBoard;
using testing::MakeStage;

// Returns copies of the real slots and leaves out drawn-only entries such as the strokes of the
// equals sign.
std::vector<LayoutEntry> Slots(const StageLayout& layout) {
  std::vector<LayoutEntry> slots;
  for (const auto& entry : layout.entries) {
    if (entry.kind == SlotKind::Slot) slots.push_back(entry);
  }
  return slots;
}

// The pointer leads into layout.entries, so the layout must outlive it. Callers that read the
// result keep the layout in a variable; a temporary will do only for a null test within the same
// expression. Null means that the slot is not laid out.
const LayoutEntry* FindSlot(const StageLayout& layout, int row, int bit) {
  for (const auto& entry : layout.entries) {
    if (entry.kind == SlotKind::Slot && entry.row == row && entry.bit == bit) return &entry;
  }
  return nullptr;
}

TEST(SquareLayout, OneCellHasFourSlotsAtScaleOnePointSix) {
  const Stage stage = MakeStage(kFormSquare, kOperationMove, 1, 1, 1, 1, FullSquareGrid(1, 1));
  const StageLayout layout = LayOutStage(stage);
  EXPECT_FLOAT_EQ(layout.match_scale, 1.6f);
  ASSERT_EQ(layout.entries.size(), 4u);
  struct Expected { int row, bit, rotation; double x, y; };
  // Left, top and right edge in row 0, then the bottom edge as the horizontal of row 1. Each lies
  // half a cell from the centre, 0.9 x 1.6 = 1.44, and horizontals are turned by -90.
  const Expected expected[] = {{0, 62, 0, -1.44, 0}, {0, 61, -90, 0, 1.44}, {0, 60, 0, 1.44, 0}, {1, 61, -90, 0, -1.44}};
  for (int i = 0; i < 4; ++i) {
    const LayoutEntry& e = layout.entries[i];
    EXPECT_EQ(e.row, expected[i].row);
    EXPECT_EQ(e.bit, expected[i].bit);
    EXPECT_EQ(e.rotation, expected[i].rotation);
    EXPECT_NEAR(e.x, expected[i].x, 1e-5);
    EXPECT_NEAR(e.y, expected[i].y, 1e-5);
    EXPECT_TRUE(e.has_match);
  }
}

TEST(SquareLayout, ScaleFollowsTheLongerSide) {
  // Longer sides of 4 and 3 give 0.6 and 0.8, whichever direction they run in.
  const Stage wide = MakeStage(kFormSquare, kOperationMove, 1, 1, 4, 2, FullSquareGrid(4, 2));
  EXPECT_FLOAT_EQ(LayOutStage(wide).match_scale, 0.6f);
  const Stage tall = MakeStage(kFormSquare, kOperationMove, 1, 1, 2, 3, FullSquareGrid(2, 3));
  EXPECT_FLOAT_EQ(LayOutStage(tall).match_scale, 0.8f);
}

TEST(TriangleLayout, EmptyFirstRowStartsAtRowOneHalfARowLower) {
  const auto bits = testing::TriangleSlots(4, {{1, 3}, {1, 4}, {2, 0}, {2, 4}, {3, 2}, {3, 5}});
  const Stage skipped = MakeStage(kFormTriangle, kOperationMove, 1, 1, 1, 3, bits, bits);
  const StageLayout layout = LayOutStage(skipped);
  ASSERT_FALSE(layout.entries.empty());
  EXPECT_EQ(layout.entries.front().row, 1);
  const float fr = layout.match_scale;
  EXPECT_FLOAT_EQ(fr, 0.9f);
  // A row is 1.7 x 0.9 = 1.53 high, which puts row 1 at y 0.765.
  const float row_height = 1.7f * fr;
  // Row 1 sits where it would with row 0 drawn, shifted down by half a row: c + H/2 - H.
  EXPECT_NEAR(layout.entries.front().y, row_height * 2 / 2 + row_height / 2 - row_height, 1e-5);

  auto with_row_zero = bits;
  // A single match in row 0 of the start figure is enough to have that row laid out, even though
  // the answer's row 0 is empty.
  with_row_zero[0] = 1ull << 63;
  const Stage full = MakeStage(kFormTriangle, kOperationMove, 1, 1, 1, 3, with_row_zero, bits);
  const StageLayout unshifted = LayOutStage(full);
  EXPECT_EQ(unshifted.entries.front().row, 0);
  const LayoutEntry* same_slot = FindSlot(unshifted, 1, 63 - 3);
  ASSERT_TRUE(same_slot);
  // The same slot in both layouts differs by half a row, about 0.765, and by nothing else in
  // height.
  EXPECT_NEAR(FindSlot(layout, 1, 63 - 3)->y - same_slot->y, row_height / 2, 1e-5);
}

TEST(TriangleLayout, NegativePlaceNumShiftsRightByThreeQuartersOfAStep) {
  Stage stage = MakeStage(kFormTriangle, kOperationMove, 1, 1, 2, 2, FullTriangleBoard(2, 2));
  const StageLayout plain = LayOutStage(stage);
  stage.place_num = -1;
  const StageLayout shifted = LayOutStage(stage);
  ASSERT_EQ(plain.entries.size(), shifted.entries.size());
  // A step is 0.65 of the match scale. The shift is the same for each slot and leaves the scale
  // and the number of slots unchanged.
  const float step = 0.65f * plain.match_scale;
  for (std::size_t i = 0; i < plain.entries.size(); ++i) {
    EXPECT_NEAR(shifted.entries[i].x - plain.entries[i].x, 0.75f * step, 1e-5);
  }
}

TEST(TriangleLayout, RowsHoldTheirSlotsAndTheLastOnlyItsBottomEdge) {
  const Stage stage = MakeStage(kFormTriangle, kOperationMove, 1, 1, 2, 2, FullTriangleBoard(2, 2));
  const auto masks = SlotMasks(stage);
  EXPECT_EQ(masks, FullTriangleBoard(2, 2));
  EXPECT_EQ(Slots(LayOutStage(stage)).size(), 8u + 9u + 2u);
}

TEST(DigitLayout, EightPlusOneIsNineWithoutTensDigits) {
  const std::uint64_t row = EquationRow("8+1=9");
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {row}, {row});
  const StageLayout layout = LayOutStage(stage);
  const float ms = 0.6f;
  EXPECT_FLOAT_EQ(layout.match_scale, ms);
  std::set<int> bytes;
  for (const auto& e : Slots(layout)) {
    // Bits 8 to 15 hold the operator, so only bits from 16 up belong to digits. Dividing by 8
    // gives the byte, for example 39 / 8 = 4 for the second operand's units.
    if (e.bit >= 16) bytes.insert(e.bit / 8);
  }
  EXPECT_EQ(bytes, (std::set<int>{6, 4, 2}));  // LEFT1_1, LEFT2_1, RIGHT_1
  const LayoutEntry* second_upper_left = FindSlot(layout, 0, 39);
  const LayoutEntry* result_upper_left = FindSlot(layout, 0, 23);
  ASSERT_TRUE(second_upper_left && result_upper_left);
  EXPECT_NEAR(second_upper_left->x, 1.6 * ms, 1e-5);
  EXPECT_NEAR(second_upper_left->y, 3.5 * ms - 0.25, 1e-5);
  EXPECT_NEAR(result_upper_left->x, 0.35 * ms, 1e-5);
  EXPECT_NEAR(result_upper_left->y, -ms - 0.25, 1e-5);
  int equals = 0;
  for (const auto& e : layout.entries) {
    // The equals sign is two fixed strokes of their own kind, so it cannot be found as a slot.
    if (e.kind != SlotKind::EqualsStroke) continue;
    ++equals;
    EXPECT_NEAR(e.x, -1.25 * ms, 1e-5);
    EXPECT_EQ(e.rotation, -90);
  }
  EXPECT_EQ(equals, 2);
}

TEST(DigitLayout, TensDigitsShrinkAndShiftTheTopRow) {
  const std::uint64_t row = EquationRow("12+5=17");
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {row}, {row});
  const StageLayout layout = LayOutStage(stage);
  const float ms = 0.5f;
  EXPECT_FLOAT_EQ(layout.match_scale, ms);
  const LayoutEntry* first_tens = FindSlot(layout, 0, 63);
  ASSERT_TRUE(first_tens);
  // At scale 0.5 this is -2.95 + 0.625 = -2.325.
  EXPECT_NEAR(first_tens->x, -5.9 * ms + 1.25 * ms, 1e-5);
  EXPECT_TRUE(FindSlot(layout, 0, 31));  // result tens drawn
  EXPECT_FALSE(FindSlot(layout, 0, 47));  // second operand has no tens
}

TEST(DigitLayout, ZeroTensOnAMoveStageIsNotDrawn) {
  // The tens byte holds a drawn zero here rather than being empty, and it still gets no slots.
  const std::uint64_t row = EquationRow("05+1=6");
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {row}, {row});
  EXPECT_FALSE(FindSlot(LayOutStage(stage), 0, 63));
}

TEST(DigitLayout, DeleteStageTakesTensFromTheHeaderFlags) {
  const std::uint64_t row = EquationRow("8+1=9");
  Stage stage = MakeStage(kFormDigit, kOperationDelete, 1, 0, 0, 0, {row}, {row});
  // The row has no tens digits, so the slots for the tens of the first operand and of the result
  // can come only from place_num and width. The scale drops to 0.5 just as it does with drawn
  // tens.
  stage.place_num = -10;
  stage.width = 10;
  const StageLayout layout = LayOutStage(stage);
  EXPECT_FLOAT_EQ(layout.match_scale, 0.5f);
  EXPECT_TRUE(FindSlot(layout, 0, 63));
  EXPECT_TRUE(FindSlot(layout, 0, 31));
  EXPECT_FALSE(FindSlot(layout, 0, 47));
}

TEST(DigitLayout, MinusOutlineOnMoveStagesOnly) {
  const std::uint64_t row = EquationRow("8-1=7");
  const Stage move = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {row}, {row});
  const StageLayout moveLayout = LayOutStage(move);
  // Bit 14 is the upright that would turn the minus into a plus. A move stage offers it as an
  // empty slot; a delete stage, where no match is put down, has none.
  const LayoutEntry* outline = FindSlot(moveLayout, 0, 14);
  ASSERT_TRUE(outline);
  EXPECT_FALSE(outline->has_match);
  EXPECT_EQ(outline->rotation, 0);
  const Stage remove = MakeStage(kFormDigit, kOperationDelete, 1, 0, 0, 0, {row}, {row});
  EXPECT_FALSE(FindSlot(LayOutStage(remove), 0, 14));
}

TEST(DigitLayout, PlusOnAnAddStageIsAFixedMatchWithoutOutline) {
  const std::uint64_t row = EquationRow("8+1=7");
  const Stage add = MakeStage(kFormDigit, kOperationAdd, 1, 0, 0, 0, {row}, {row});
  const StageLayout addLayout = LayOutStage(add);
  const LayoutEntry* vertical = FindSlot(addLayout, 0, 14);
  ASSERT_TRUE(vertical);
  EXPECT_TRUE(vertical->has_match);
  // The plus's upright is present on both stages, but only the move stage gives it an outline.
  EXPECT_FALSE(vertical->outline);
  const Stage move = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {row}, {row});
  const StageLayout moveLayout = LayOutStage(move);
  ASSERT_TRUE(FindSlot(moveLayout, 0, 14));
  EXPECT_TRUE(FindSlot(moveLayout, 0, 14)->outline);
}

TEST(DigitLayout, SlashOperatorsUseTheSecondSlashSlot) {
  const std::uint64_t row = EquationRow("8/2=4");
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {row}, {row});
  const StageLayout layout = LayOutStage(stage);
  // The division sign uses bit 13. Bit 12 is the other slash, which would make it a times sign, so
  // it is offered empty and turned by 45, while the plus's upright at bit 14 is left out.
  const LayoutEntry* slash = FindSlot(layout, 0, 12);
  ASSERT_TRUE(slash);
  EXPECT_EQ(slash->rotation, 45);
  EXPECT_FALSE(slash->has_match);
  EXPECT_FALSE(FindSlot(layout, 0, 14));
}

TEST(SimpleDigitLayout, DigitCountSetsTheScale) {
  struct Case { std::uint64_t row; float scale; std::size_t slots; };
  const std::uint64_t one = std::uint64_t{DigitPattern(1)};
  // One, two and three digits fill the bytes at bits 40, 48 and 56 in turn. Each digit has 7
  // slots, and no other entries are added.
  for (const Case& c : {Case{one << 40, 1.2f, 7}, Case{(one << 48) | (one << 40), 1.0f, 14},
                        Case{(one << 56) | (one << 48) | (one << 40), 0.7f, 21}}) {
    const Stage stage = MakeStage(kFormSimpleDigit, kOperationMove, 1, 0, 0, 0, {c.row}, {c.row});
    const StageLayout layout = LayOutStage(stage);
    EXPECT_FLOAT_EQ(layout.match_scale, c.scale);
    EXPECT_EQ(layout.entries.size(), c.slots);
  }
}

// Keys keep two decimals only, so slots closer than about 0.01 in both x and y could end up with
// the same key, and one would then hide the other in a lookup by key.
TEST(LayoutKeys, EveryRegisteredSlotHasItsOwnKey) {
  std::vector<Stage> stages;
  for (int w = 1; w <= 9; ++w) {
    for (int h = 1; h <= 9; ++h) stages.push_back(MakeStage(kFormSquare, kOperationMove, 1, 1, w, h, FullSquareGrid(w, h)));
  }
  for (int w = 1; w <= 6; ++w) {
    for (int h = 1; h <= 7; ++h) stages.push_back(MakeStage(kFormTriangle, kOperationMove, 1, 1, w, h, FullTriangleBoard(w, h)));
  }
  // These cover tens digits in all three numbers, tens missing from the first operand, tens
  // missing from the second operand and the result, and the times sign.
  for (const char* text : {"88+88=88", "8+88=88", "88+8=8", "8x8=8"}) {
    const std::uint64_t row = EquationRow(text);
    stages.push_back(MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {row}, {row}));
  }
  for (const Stage& stage : stages) {
    std::set<std::string> keys;
    // Slots returns copies, so the loop stays valid after the temporary layout is gone.
    for (const auto& e : Slots(LayOutStage(stage))) {
      // insert reports false in second when the key is already in the set, which means that two
      // slots share a position.
      EXPECT_TRUE(keys.insert(GetPositionBitMapKey(e.x, e.y)).second)
          << "form " << stage.form << " " << stage.width << "x" << stage.height << " row " << e.row << " bit " << e.bit;
    }
  }
}

}  // namespace
}  // namespace board
