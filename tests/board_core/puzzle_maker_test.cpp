// A figure laid as a puzzle: refused with its reason, or proven with every end state listed.
#include "board/core/puzzle_maker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/core/equation_text.h"
#include "board/core/share_code.h"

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

}  // namespace
}  // namespace board
