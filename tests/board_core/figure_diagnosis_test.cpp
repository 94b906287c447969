#include <gtest/gtest.h>

#include <string>

#include "board/core/digits.h"
#include "board/core/figure_diagnosis.h"
#include "board/core/goal.h"
#include "tests/board_core/board_builders.h"

namespace board {
namespace {

using testing::EquationRow;
using testing::FullSquareGrid;
using testing::MakeStage;
using testing::SetSquareHorizontal;

TEST(FigureDiagnosis, AStrayMatchBesideRightSquaresIsTheOnlyMatchMarked) {
  // A 2 x 2 block (five squares) on a 3 x 2 grid, and one match on top of the third column.
  std::vector<std::uint64_t> bits = FullSquareGrid(2, 2);
  SetSquareHorizontal(bits, 0, 2);
  const Stage stage = MakeStage(kFormSquare, kOperationMove, 1, 5, 3, 2, bits, bits);
  const FigureDiagnosis d = DiagnoseFigure(stage, bits);
  EXPECT_EQ(d.fault, FigureFault::StrayMatches);
  EXPECT_EQ(d.shapes_found, 5);
  EXPECT_EQ(d.shapes_wanted, 5);
  ASSERT_EQ(d.stray.size(), 3u);
  EXPECT_EQ(d.stray[0], 1ull << 57);
  EXPECT_EQ(d.stray[1], 0u);
  EXPECT_EQ(d.stray[2], 0u);
}

TEST(FigureDiagnosis, AWrongSquareCountGivesTheGoalTestsCountAndTheStrays) {
  // The same block with one inner match gone: the side-2 square stays, the four small ones
  // lose one or two sides. Four squares are wanted.
  std::vector<std::uint64_t> bits = FullSquareGrid(2, 2);
  bits[1] &= ~(1ull << 60);  // the middle vertical of the lower row of cells
  const Stage stage = MakeStage(kFormSquare, kOperationMove, 1, 4, 2, 2, bits, bits);
  const FigureDiagnosis d = DiagnoseFigure(stage, bits);
  EXPECT_EQ(d.fault, FigureFault::ShapeCount);
  EXPECT_EQ(d.shapes_found, CountShapes(stage, bits).found);
  EXPECT_EQ(d.shapes_found, 3);
  EXPECT_EQ(d.shapes_wanted, 4);
  EXPECT_EQ(d.stray[0], 0u);  // every match of the top row still belongs to a square
}

TEST(FigureDiagnosis, TrianglesCountLikeTheGoalTestAndMarkAStrayEdge) {
  // Two triangles pointing up on a 1 x 1 board (row 0 sides, row 1 bottom edges); the goal
  // wants two.
  const std::vector<std::uint64_t> two = {(1ull << 63) | (1ull << 62) | (1ull << 60) | (1ull << 59),
                                          (1ull << 61) | (1ull << 58)};
  const Stage stage = MakeStage(kFormTriangle, kOperationDelete, 1, 2, 1, 1, two, two);
  EXPECT_EQ(DiagnoseFigure(stage, two).fault, FigureFault::None);
  std::vector<std::uint64_t> stray = two;
  stray[0] |= 1ull << 61;  // the top edge between them closes a third triangle, pointing down
  FigureDiagnosis d = DiagnoseFigure(stage, stray);
  EXPECT_EQ(d.fault, FigureFault::ShapeCount);
  EXPECT_EQ(d.shapes_found, 3);
  EXPECT_EQ(d.shapes_found, CountShapes(stage, stray).found);
  std::vector<std::uint64_t> open = two;
  open[1] &= ~(1ull << 58);  // the second triangle loses its bottom: its sides are strays
  d = DiagnoseFigure(stage, open);
  EXPECT_EQ(d.shapes_found, 1);
  EXPECT_EQ(d.stray[0], (1ull << 60) | (1ull << 59));
  EXPECT_EQ(d.stray[1], 0u);
}

TEST(FigureDiagnosis, AFigureThatMeetsItsGoalHasNoFault) {
  const std::vector<std::uint64_t> bits = FullSquareGrid(2, 2);
  const Stage stage = MakeStage(kFormSquare, kOperationMove, 1, 5, 2, 2, bits, bits);
  EXPECT_EQ(DiagnoseFigure(stage, bits).fault, FigureFault::None);
  const Stage equation = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {EquationRow("3+4=7")});
  EXPECT_EQ(DiagnoseFigure(equation, equation.initial).fault, FigureFault::None);
}

struct UntrueEquationCase {
  std::string text;
  std::string left;
  std::string right;
};

class UntrueEquation : public ::testing::TestWithParam<UntrueEquationCase> {};

TEST_P(UntrueEquation, NamesBothSides) {
  const UntrueEquationCase& c = GetParam();
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {EquationRow(c.text)});
  const FigureDiagnosis d = DiagnoseFigure(stage, stage.initial);
  EXPECT_EQ(d.fault, FigureFault::UntrueEquation);
  EXPECT_EQ(d.left_side, c.left);
  EXPECT_EQ(d.right_side, c.right);
}

INSTANTIATE_TEST_SUITE_P(Equations, UntrueEquation,
                         ::testing::Values(UntrueEquationCase{"3+4=8", "7", "8"}, UntrueEquationCase{"5-7=2", "-2", "2"},
                                           UntrueEquationCase{"12-5=8", "7", "8"}, UntrueEquationCase{"3x4=11", "12", "11"},
                                           UntrueEquationCase{"8/2=5", "4", "5"},
                                           UntrueEquationCase{"7/2=3", "7 \u00F7 2", "3"},
                                           UntrueEquationCase{"8/0=0", "8 \u00F7 0", "0"}));

TEST(FigureDiagnosis, AnEquationPositionThatIsNoDigitIsNamedBeforeTheSides) {
  std::uint64_t row = EquationRow("3+4=7");
  row |= std::uint64_t{kSegBottom} << 32;  // the 4 gets a bottom stroke: no digit
  const Stage stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {row});
  const FigureDiagnosis d = DiagnoseFigure(stage, stage.initial);
  EXPECT_EQ(d.fault, FigureFault::NotADigit);
  EXPECT_EQ(d.not_digits, std::vector<SymbolPosition>{static_cast<int>(DigitLocation::LEFT2_1)});
  EXPECT_EQ(SymbolPositionMask(d.not_digits[0]), std::uint64_t{0xFE} << 32);

  const std::uint64_t blank_result = EquationRow("3+4=7") & ~(std::uint64_t{0xFF} << 16);
  const Stage blank = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {blank_result});
  EXPECT_EQ(DiagnoseFigure(blank, blank.initial).not_digits,
            std::vector<SymbolPosition>{static_cast<int>(DigitLocation::RIGHT_1)});

  const std::uint64_t no_sign = EquationRow("3+4=7") & ~(std::uint64_t{0xF0} << 8);
  const Stage unsigned_stage = MakeStage(kFormDigit, kOperationMove, 1, 0, 0, 0, {no_sign});
  EXPECT_EQ(DiagnoseFigure(unsigned_stage, unsigned_stage.initial).fault, FigureFault::NoOperator);
}

TEST(FigureDiagnosis, ANumberStageSaysWhatTheFigureReads) {
  auto digit = [](int d, int base) { return std::uint64_t{DigitPattern(d)} << base; };
  // A two-digit number 17 whose answer is 71: the figure reads 17.
  const Stage two = MakeStage(kFormSimpleDigit, kOperationMove, 1, 0, 0, 0, {digit(1, 48) | digit(7, 40)},
                              {digit(7, 48) | digit(1, 40)});
  FigureDiagnosis d = DiagnoseFigure(two, two.initial);
  EXPECT_EQ(d.fault, FigureFault::WrongNumber);
  EXPECT_EQ(d.number, "17");
  // A stroke too many on the units: "1?".
  const std::vector<std::uint64_t> broken = {digit(1, 48) | (digit(7, 40) | (std::uint64_t{kSegBottom} << 40))};
  d = DiagnoseFigure(two, broken);
  EXPECT_EQ(d.number, "1?");
  EXPECT_EQ(d.not_digits, std::vector<SymbolPosition>{static_cast<int>(DigitLocation::DG_1)});
  // An emptied tens position in front reads as a one-digit number.
  d = DiagnoseFigure(two, std::vector<std::uint64_t>{digit(7, 40)});
  EXPECT_EQ(d.number, "7");
  EXPECT_EQ(DiagnoseFigure(two, two.answer).fault, FigureFault::None);
}

}  // namespace
}  // namespace board
