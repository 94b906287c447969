/*
 * Pins down when an equation or a plain number counts as solved, and which progress marks light up
 * on the way. Rows are built from text with EquationRow, bent by clearing or setting single bits
 * where needed, and passed to CheckGoalDigit or to CheckGoal, which adds the other marks. Mark 0
 * reports valid digits only, so it can be on while the equation is false.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/core/goal.h"
#include "tests/board_core/board_builders.h"

namespace board {
namespace {

using testing::EquationRow;
using testing::MakeStage;

struct EquationCase {
  std::string text;
  bool solved;
  bool digits_valid;
};

class EquationRule : public ::testing::TestWithParam<EquationCase> {};

TEST_P(EquationRule, DecidesTruthAndMarkZero) {
  const EquationCase& c = GetParam();
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {0});
  const std::vector<std::uint64_t> bits = {EquationRow(c.text)};
  GoalProgress progress{};
  EXPECT_EQ(CheckGoalDigit(stage, bits, progress), c.solved);
  EXPECT_EQ(progress[0], c.digits_valid);
}

INSTANTIATE_TEST_SUITE_P(
    Equations, EquationRule,
    ::testing::Values(EquationCase{"8/0=0", false, true}, EquationCase{"7/2=3", false, true},
                      EquationCase{"8/2=4", true, true}, EquationCase{"12-5=7", true, true},
                      EquationCase{"5-7=2", false, true}, EquationCase{"5-7=0", false, true},
                      EquationCase{"3+4=7", true, true}, EquationCase{"3x4=12", true, true},
                      EquationCase{"3x4=11", false, true}, EquationCase{"99+0=99", true, true},
                      EquationCase{"0x0=0", true, true}, EquationCase{"9-9=0", true, true}));

TEST(EquationRule, EmptyTensPositionReadsAsZero) {
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {0});
  // 4 + 4 = 8 with every tens byte empty is the plain one-digit equation.
  const std::vector<std::uint64_t> bits = {EquationRow("4+4=8")};
  GoalProgress progress{};
  EXPECT_TRUE(CheckGoalDigit(stage, bits, progress));
}

// bit2int reads an empty byte as 0, which suits a missing tens digit, so a blank units byte has to
// be refused separately.
TEST(EquationRule, BlankUnitsPositionIsNoDigit) {
  const Stage stage = MakeStage(kFormDigit, kOperationDelete, 2, 0, 0, 0, {EquationRow("1+4=4")});
  // Both strokes of the 1 removed: " +4=4" must not pass as 0 + 4 = 4.
  std::vector<std::uint64_t> bits = {EquationRow("1+4=4") & ~(std::uint64_t{0x24} << 48)};
  GoalProgress progress{};
  EXPECT_FALSE(CheckGoalDigit(stage, bits, progress));
  EXPECT_FALSE(progress[0]);
  // Both strokes are gone and the stage asks for 2, so mark 2 is on although mark 0 is off: one
  // mark does not wait for the other.
  const GoalResult result = CheckGoal(stage, bits, 2);
  EXPECT_FALSE(result.solved);
  EXPECT_FALSE(result.progress[0]);
  EXPECT_TRUE(result.progress[2]);
}

TEST(EquationRule, BlankResultOrSecondOperandIsNoDigit) {
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {0});
  for (std::uint64_t units_byte : {std::uint64_t{0xFF} << 32, std::uint64_t{0xFF} << 16}) {
    // With zeros everywhere the equation would still hold if a blank were read as 0, so only the
    // check for blank units can fail it. The masks clear the units of the second operand (bit 32)
    // and of the result (bit 16).
    std::vector<std::uint64_t> bits = {EquationRow("0+0=0") & ~units_byte};
    GoalProgress progress{};
    EXPECT_FALSE(CheckGoalDigit(stage, bits, progress));
    EXPECT_FALSE(progress[0]);
  }
}

TEST(EquationRule, StrayStrokeFailsBeforeTheOperatorIsRead) {
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {0});
  const std::vector<std::uint64_t> bits = {EquationRow("3+4=7") | (std::uint64_t{0x10} << 48)};
  GoalProgress progress{};
  EXPECT_FALSE(CheckGoalDigit(stage, bits, progress));
  EXPECT_FALSE(progress[0]);
}

TEST(EquationRule, NoOperatorIsNeverSolved) {
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {0});
  // No operator at all, the plus's upright alone, one slash alone, and the minus stroke together
  // with a slash.
  for (std::uint64_t op : {0ull, 1ull << 14, 1ull << 12, (1ull << 15) | (1ull << 13)}) {
    const std::uint64_t row = (EquationRow("3+4=7") & ~0xFF00ull) | op;
    const std::vector<std::uint64_t> bits = {row};
    GoalProgress progress{};
    EXPECT_FALSE(CheckGoalDigit(stage, bits, progress)) << std::hex << op;
    EXPECT_TRUE(progress[0]);
  }
}

TEST(SimpleDigitRule, OnlyTheStoredAnswerSolves) {
  const std::uint64_t five = std::uint64_t{DigitPattern(5)} << 40;
  const std::uint64_t six = std::uint64_t{DigitPattern(6)} << 40;
  const Stage stage = MakeStage(kFormSimpleDigit, kOperationAdd, 1, 0, 0, 0, {five}, {six});
  EXPECT_TRUE(CheckGoal(stage, std::vector<std::uint64_t>{six}, 0).solved);
  // The stray bit 0 lies outside the digit's byte at bit 40, so the whole row must equal the
  // answer, not just the digit.
  EXPECT_FALSE(CheckGoal(stage, std::vector<std::uint64_t>{six | 1}, 0).solved);
  // A 5 is a valid digit, yet mark 0 stays off here, unlike on an equation stage.
  const GoalResult at_load = CheckGoal(stage, stage.initial, 1);
  EXPECT_EQ(at_load.progress, (GoalProgress{false, false, false}));
}

TEST(GoalMarks, DigitStageWithValidStartShowsMarkZeroAtLoad) {
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {EquationRow("6+4=4")});
  const GoalResult result = CheckGoal(stage, stage.initial, 0);
  EXPECT_FALSE(result.solved);
  EXPECT_EQ(result.progress, (GoalProgress{true, false, false}));
}

}  // namespace
}  // namespace board
