// A figure laid as a puzzle: refused with its reason, or proven with every end state listed.
#include "board/core/puzzle_maker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/core/digits.h"
#include "board/core/equation_text.h"
#include "board/core/share_code.h"
#include "board/core/slot_layout.h"
#include "board/core/stage_generator.h"

namespace board {
namespace {

Stage MadeEquation(const char* text, int operation, int count) {
  ParsedEquation parsed = ParseEquation(text, operation, count);
  EXPECT_TRUE(parsed.stage) << text << ": " << parsed.error;
  return parsed.stage.value_or(Stage{});
}

TEST(PuzzleMaker, AFigureThatCannotBeAPuzzleSaysWhy) {
  struct Case {
    const char* equation;
    int operation, count;
    MadeFigureProblem problem;
  } cases[] = {
      {"6+4=10", kOperationMove, 1, MadeFigureProblem::kAlreadySolved},
      {"1+1=1", kOperationDelete, 3, MadeFigureProblem::kNoSolution},
      {"6+4=4", kOperationMove, 1, MadeFigureProblem::kNone},
  };
  for (const Case& c : cases) {
    const MadeFigureCheck check = CheckMadeFigure(MadeEquation(c.equation, c.operation, c.count));
    EXPECT_EQ(check.problem, c.problem) << c.equation << ": " << check.detail;
    EXPECT_EQ(check.solutions.empty(), c.problem != MadeFigureProblem::kNone) << c.equation;
  }
  Stage tooWide = MadeEquation("6+4=4", kOperationMove, 1);
  tooWide.ope_num = kTraySlotCount + 1;
  EXPECT_EQ(CheckMadeFigure(tooWide).problem, MadeFigureProblem::kOverLimits);
  EXPECT_EQ(CheckMadeFigure(MadeEquation("6+4=4", kOperationMove, 1), 1).problem, MadeFigureProblem::kOverLimits)
      << "a proof past the work limit";
}

// Each answer the maker may pick makes a code that decodes to the same puzzle, proven.
TEST(PuzzleMaker, EverySolutionListedMakesAPlayableCode) {
  const Stage start = MadeEquation("6+4=4", kOperationMove, 1);
  const MadeFigureCheck check = CheckMadeFigure(start);
  ASSERT_FALSE(check.solutions.empty());
  std::vector<std::string> equations;
  for (const Bits& answer : check.solutions) {
    const Stage made = WithAnswer(start, answer);
    const EncodedShareCode code = EncodeShareCode(made);
    ASSERT_TRUE(code.code) << code.error;
    const DecodedShareCode decoded = DecodeShareCode(*code.code);
    ASSERT_TRUE(decoded.stage) << decoded.detail;
    EXPECT_EQ(decoded.stage->answer, answer);
    EXPECT_EQ(decoded.solutions, check.solutions.size());
    equations.push_back(FormatEquation(made, answer[0]));
  }
  EXPECT_NE(std::find(equations.begin(), equations.end(), "0+4=4"), equations.end());
}

// An answer laid by hand (here typed as an equation) is told at once for what it is.
TEST(PuzzleMaker, AnAnswerLaidByHandIsASolutionUnreachableOrUnsolved) {
  const Stage start = MadeEquation("6+4=4", kOperationMove, 1);
  const MadeFigureCheck check = CheckMadeFigure(start);
  struct Case {
    const char* answer;
    LaidAnswer verdict;
  } cases[] = {
      {"0+4=4", LaidAnswer::kSolution},
      {"9+4=4", LaidAnswer::kNotSolved},    // 6 to 9 is one move, but the sides differ
      {"0+4=0", LaidAnswer::kUnreachable},  // two moves
  };
  for (const Case& c : cases) {
    const LaidAnswerCheck laid = CheckLaidAnswer(start, check, MadeEquation(c.answer, kOperationMove, 1).initial);
    EXPECT_EQ(laid.verdict, c.verdict) << c.answer;
    if (laid.verdict == LaidAnswer::kSolution) {
      EXPECT_EQ(FormatEquation(start, check.solutions[laid.index][0]), c.answer);
    }
  }
}

// A figure laid by tapping slots: one bit per (row, bit) slot.
Bits Figure(std::initializer_list<std::pair<int, int>> slots) {
  Bits bits;
  for (auto [row, bit] : slots) {
    if (bits.size() <= static_cast<std::size_t>(row)) bits.resize(row + 1, 0);
    bits[row] |= 1ull << bit;
  }
  return bits;
}

Bits Number(int digits, int value) {
  std::uint64_t row = 0;
  for (int i = 0; i < digits; ++i, value /= 10) row |= std::uint64_t{DigitPattern(value % 10)} << (40 + 8 * i);
  return {row};
}

// The top-left cell of a 3 x 3 grid with its right side one column too far: move it back.
const Bits kCellWithSideAstray = Figure({{0, 62}, {0, 61}, {1, 61}, {0, 58}});

// The maker's faint slots are the game screen's own: the layout of the made stage with every
// slot filled puts a slot at each place, none elsewhere, for every form and size the maker offers.
TEST(PuzzleMaker, TheMakersSlotsAreTheGameScreensLayout) {
  struct Case {
    MadeHeader header;
    std::size_t slots;
  } cases[] = {
      {{.form = kFormSquare, .width = 3, .height = 3}, 24},
      {{.form = kFormSquare, .width = 1, .height = 1}, 4},
      {{.form = kFormSquare, .width = kMaxSquareWidth, .height = kSquareWorkRows - 1}, 31 * 10 + 32 * 9},
      {{.form = kFormTriangle, .width = 3, .height = 3}, 0},
      {{.form = kFormTriangle, .width = kMaxTriangleWidth, .height = kTriangleWorkRows - 1}, 0},
      {{.form = kFormSimpleDigit, .digits = 1}, 7},
      {{.form = kFormSimpleDigit, .digits = 3}, 21},
  };
  for (const Case& c : cases) {
    const StageLayout faint = MadeSlots(c.header);
    Bits all;
    for (const LayoutEntry& e : faint.entries) {
      if (all.size() <= static_cast<std::size_t>(e.row)) all.resize(e.row + 1, 0);
      all[e.row] |= 1ull << e.bit;
    }
    const Stage full = MadeStage(c.header, all);
    EXPECT_FALSE(CheckBoardLimits(full)) << c.header.form;
    const StageLayout game = LayOutStage(full);
    ASSERT_EQ(game.entries.size(), faint.entries.size()) << c.header.form << " " << c.header.width;
    for (std::size_t i = 0; i < game.entries.size(); ++i) {
      EXPECT_EQ(game.entries[i].x, faint.entries[i].x);
      EXPECT_EQ(game.entries[i].y, faint.entries[i].y);
      EXPECT_EQ(game.entries[i].bit, faint.entries[i].bit);
      EXPECT_TRUE(game.entries[i].has_match);
      EXPECT_FALSE(faint.entries[i].has_match);
    }
    if (c.slots) {
      EXPECT_EQ(faint.entries.size(), c.slots) << c.header.form;
    }
    // Bits off the form's slots never reach the stage.
    EXPECT_EQ(MadeStage(c.header, Bits(12, ~0ull)).initial, full.initial);
  }
}

// Figures laid by tapping, each made into a puzzle: its solutions, and every one of them a code
// that decodes to the same puzzle, proven, with as many solutions.
TEST(PuzzleMaker, AFigureLaidOnSlotsIsProvenAndEachAnswerMakesAPlayableCode) {
  struct Case {
    const char* what;
    MadeHeader header;
    Bits figure;
    MadeFigureProblem problem;
    std::size_t solutions;  // 0: some
  } cases[] = {
      {"squares, a side astray", {.form = kFormSquare, .shapes = 1}, kCellWithSideAstray, MadeFigureProblem::kNone, 1},
      {"squares, one cell whole", {.form = kFormSquare, .shapes = 1}, Figure({{0, 62}, {0, 61}, {1, 61}, {0, 60}}),
       MadeFigureProblem::kAlreadySolved, 0},
      {"squares, goal out of reach", {.form = kFormSquare, .shapes = 3}, kCellWithSideAstray,
       MadeFigureProblem::kNoSolution, 0},
      {"squares, a grid past the board", {.form = kFormSquare, .width = 3, .height = kSquareWorkRows}, kCellWithSideAstray,
       MadeFigureProblem::kOverLimits, 0},
      {"triangles, one to lay", {.form = kFormTriangle, .operation = kOperationAdd, .width = 2, .height = 2, .shapes = 1},
       Figure({{1, 62}, {1, 61}}), MadeFigureProblem::kNone, 0},
      // Row 0 is no part of a triangle grid (codes read it as empty): a figure there is nothing.
      {"triangles, on row 0 only", {.form = kFormTriangle, .operation = kOperationAdd, .width = 2, .height = 2, .shapes = 1},
       Figure({{0, 62}, {0, 61}}), MadeFigureProblem::kNoSolution, 0},
      {"number 86, move 1", {.form = kFormSimpleDigit, .digits = 2}, Number(2, 86), MadeFigureProblem::kNone, 0},
      {"number 1, remove 3", {.form = kFormSimpleDigit, .operation = kOperationDelete, .count = 3, .digits = 1},
       Number(1, 1), MadeFigureProblem::kNoSolution, 0},
  };
  for (const Case& c : cases) {
    const Stage start = MadeStage(c.header, c.figure);
    const MadeFigureCheck check = CheckMadeFigure(start);
    EXPECT_EQ(check.problem, c.problem) << c.what << ": " << check.detail;
    if (c.problem != MadeFigureProblem::kNone) continue;
    ASSERT_FALSE(check.solutions.empty()) << c.what;
    if (c.solutions) {
      EXPECT_EQ(check.solutions.size(), c.solutions) << c.what;
    }
    for (const Bits& answer : check.solutions) {
      const Stage made = WithAnswer(start, answer);
      EXPECT_NE(answer, start.initial) << c.what;
      const EncodedShareCode code = EncodeShareCode(made);
      ASSERT_TRUE(code.code) << c.what << ": " << code.error;
      const DecodedShareCode decoded = DecodeShareCode(*code.code);
      ASSERT_TRUE(decoded.stage) << c.what << ": " << decoded.detail;
      EXPECT_EQ(decoded.stage->answer, made.answer) << c.what;
      // A number's goal is its answer: the one figure that shows it.
      EXPECT_EQ(decoded.solutions, start.form == kFormSimpleDigit ? 1 : check.solutions.size()) << c.what;
    }
  }
}

// A number puzzle's answers are the numbers the player can reach, each shown by one figure only,
// and its title names the number.
TEST(PuzzleMaker, ANumbersAnswersAreTheNumbersOneFigureReaches) {
  const Stage start = MadeStage({.form = kFormSimpleDigit, .digits = 2}, Number(2, 86));
  const MadeFigureCheck check = CheckMadeFigure(start);
  ASSERT_FALSE(check.solutions.empty()) << check.detail;
  std::vector<int> values;
  for (const Bits& answer : check.solutions) values.push_back(NumberValue(3, answer[0]));
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "a number twice";
  EXPECT_EQ(values, (std::vector<int>{68, 80, 89, 98}));
  EXPECT_EQ(std::find(values.begin(), values.end(), 86), values.end()) << "the start is no answer";
  const Stage made = WithAnswer(start, check.solutions.front());
  EXPECT_EQ(ExactNumberTitle(made, false).substr(0, 20), "Move 1 match to make");
}

// How long the codes of made puzzles are: a 3 x 3 squares puzzle and a one-move equation.
TEST(PuzzleMaker, MadeCodesAreShort) {
  const Stage squares = MadeStage({.form = kFormSquare, .shapes = 1}, kCellWithSideAstray);
  const MadeFigureCheck squaresCheck = CheckMadeFigure(squares);
  ASSERT_EQ(squaresCheck.solutions.size(), 1u);
  const auto squaresCode = EncodeShareCode(WithAnswer(squares, squaresCheck.solutions[0])).code;
  ASSERT_TRUE(squaresCode);
  EXPECT_LE(squaresCode->size(), 24u) << *squaresCode;
  const Stage equation = MadeEquation("6+4=4", kOperationMove, 1);
  const auto equationCode = EncodeShareCode(WithAnswer(equation, CheckMadeFigure(equation).solutions[0])).code;
  ASSERT_TRUE(equationCode);
  EXPECT_LE(equationCode->size(), 16u) << *equationCode;
  std::printf("made codes: 3x3 squares %s (%zu), one-move equation %s (%zu)\n", squaresCode->c_str(), squaresCode->size(),
              equationCode->c_str(), equationCode->size());
}

}  // namespace
}  // namespace board
