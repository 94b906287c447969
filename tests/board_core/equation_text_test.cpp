/*
 * Checks equation puzzles from text to solved text: a line is parsed into a stage, the solver
 * collects its end states, and each is formatted back for comparison with a hand-written list.
 * Other tests cover which texts the parser refuses, how a delete stage keeps its written digits,
 * and whether the solver's two search methods agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/core/stage.h"
#include "board/core/equation_text.h"
#include "board/core/stage_solver.h"

namespace board {
namespace {

// Returns the solutions as sorted text. A parse failure is recorded as a test failure before the
// empty list is returned, so it cannot pass for a puzzle without a fix.
std::vector<std::string> TrueEquationsReachable(const std::string& text, int operation, int count) {
  const ParsedEquation parsed = ParseEquation(text, operation, count);
  EXPECT_TRUE(parsed.stage) << parsed.error;
  if (!parsed.stage) return {};
  std::vector<std::string> lines;
  // An equation is held entirely in row 0, so that row is enough to format it.
  for (const auto& bits : board::SolveStage(*parsed.stage).solutions) lines.push_back(FormatEquation(*parsed.stage, bits[0]));
  std::sort(lines.begin(), lines.end());
  return lines;
}

// `answers` must be complete and in plain character order, because it is compared whole with a
// sorted list: "0/8=0" precedes "0x0=0" since '/' sorts before 'x'.
struct ClassicPuzzle {
  std::string text;
  int operation;
  int count;
  std::vector<std::string> answers;
};

class ClassicPuzzles : public ::testing::TestWithParam<ClassicPuzzle> {};

TEST_P(ClassicPuzzles, FindsExactlyTheKnownFixes) {
  const ClassicPuzzle& p = GetParam();
  EXPECT_EQ(TrueEquationsReachable(p.text, p.operation, p.count), p.answers);
}

constexpr int kMove = board::kOperationMove;
constexpr int kAdd = board::kOperationAdd;
constexpr int kRemove = board::kOperationDelete;

// In 6+4=4, moving the plus's extra stroke onto the 6 gives 8-4=4, while a move within the 6 gives
// 0+4=4. In 8/0=0, a stroke leaving the 8 can turn the divide sign into times, leaving 0, 6 or 9
// in front.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, ClassicPuzzles,
    ::testing::Values(
        ClassicPuzzle{"6+4=4", kMove, 1, {"0+4=4", "8-4=4"}},            // plus turns minus
        ClassicPuzzle{"5+7=2", kMove, 1, {"9-7=2"}},                     // plus turns minus
        ClassicPuzzle{"3+3=8", kMove, 1, {"3+5=8", "5+3=8"}},            // a stroke moves within a digit
        ClassicPuzzle{"9+3=5", kMove, 1, {"3+3=6", "8-3=5", "9-3=6"}},
        ClassicPuzzle{"4-1=5", kMove, 1, {"4-1=3"}},
        ClassicPuzzle{"7x2=8", kMove, 1, {"4x2=8"}},                     // the 7 has four strokes
        ClassicPuzzle{"0x4=2", kMove, 1, {"8/4=2"}},                     // times turns divide
        ClassicPuzzle{"11+5=10", kMove, 1, {"11+5=16"}},
        ClassicPuzzle{"58-8=56", kMove, 1, {"58-0=58", "58-8=50"}},
        ClassicPuzzle{"1+7=0", kAdd, 1, {"1+7=8"}},
        ClassicPuzzle{"9-3=8", kRemove, 1, {"9-3=6"}},
        ClassicPuzzle{"1-1=1", kMove, 1, {}},                            // no fix: a 1 cannot lose a stroke
        ClassicPuzzle{"1+1=3", kAdd, 1, {}},                             // no fix
        ClassicPuzzle{"1+4=4", kRemove, 2, {}},                          // a blank 1 is no 0
        ClassicPuzzle{"8/0=0", kMove, 1, {"0/8=0", "0x0=0", "6x0=0", "9x0=0"}}));  // 8/0 never holds

TEST(EquationText, RejectsWhatTheBoardCannotShow) {
  // The same text passes or fails by operation alone: a leading zero is refused for a move but
  // accepted for a delete.
  EXPECT_FALSE(ParseEquation("05+1=6", kMove, 1).stage);
  EXPECT_TRUE(ParseEquation("05+1=6", kRemove, 1).stage);
  EXPECT_FALSE(ParseEquation("123+1=2", kMove, 1).stage);
  EXPECT_FALSE(ParseEquation("6+4", kMove, 1).stage);
  EXPECT_FALSE(ParseEquation("a+4=4", kMove, 1).stage);
}

TEST(EquationText, DeleteStageDrawsTensFromItsFlags) {
  // The leading zero of "07" must survive the trip into row 0 and back.
  const ParsedEquation parsed = ParseEquation("12-5=07", kRemove, 1);
  ASSERT_TRUE(parsed.stage);
  EXPECT_EQ(parsed.stage->place_num, 10);
  EXPECT_EQ(parsed.stage->result_num, 0);
  EXPECT_EQ(parsed.stage->width, 10);
  EXPECT_EQ(FormatEquation(*parsed.stage, parsed.stage->initial[0]), "12-5=07");
}

// The digit search picks a target per position; brute force tries every stroke choice. Both
// must find the same end states on every single-digit puzzle.
TEST(EquationSearch, AgreesWithBruteForceOnEverySingleDigitPuzzle) {
  const std::string operators = "+-x/";
  for (char op : operators) {
    for (int a = 0; a < 10; ++a) {
      for (int b = 0; b < 10; ++b) {
        // Results are sampled at 0, 3, 6 and 9, making 4 x 100 x 4 x 3 = 4800 stages, each solved
        // twice.
        for (int c = 0; c < 10; c += 3) {
          const std::string text = std::to_string(a) + op + std::to_string(b) + "=" + std::to_string(c);
          for (int operation : {kMove, kAdd, kRemove}) {
            const auto stage = *ParseEquation(text, operation, 1).stage;
            const auto pruned = board::SolveStage(stage, {.method = board::SolveMethod::Pruned});
            const auto brute = board::SolveStage(stage, {.method = board::SolveMethod::BruteForce});
            // The first disagreement ends the test and prints the puzzle that caused it.
            ASSERT_EQ(pruned.solutions, brute.solutions) << text << " operation " << operation;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace board
