#include <gtest/gtest.h>

#include "game/rule_texts.h"
#include "game/screen_texts.h"

namespace game_test {
namespace {

// Every text is its key; formats show where each argument went.
std::string Lookup(const std::string& key) {
  if (key == "gamerule_msg1") return "K[{0}]";
  if (key == "gamerule_msg21") return "G[{0}|{1}]";
  if (key == "gamerule_msg3") return "T[{0}|{1}]";
  if (key == "rule_mark_figure") return "F[{0}]";
  if (key == "rule_mark_count") return "C[{0}]";
  if (key == "rule_stray") return "S[{0}]";
  return key;
}

// Sets just the four fields these tests vary; the rest keep the defaults of Stage.
board::Stage Header(int form, int operation, int opeNum, int resultNum) {
  board::Stage stage;
  stage.form = form;
  stage.operation = operation;
  stage.ope_num = opeNum;
  stage.result_num = resultNum;
  return stage;
}

TEST(RuleTexts, GoalLinePerFormAndTaskLinePerLanguage) {
  // The flag after the header sets the order in the task line: false gives operation then count,
  // "T[operation_move|2]", and true gives count then operation, "T[1|operation_delete]".
  const auto squares = game::BuildRuleTexts(Header(board::kFormSquare, board::kOperationMove, 2, 3), false,
                                            std::nullopt, Lookup);
  EXPECT_EQ(squares.title, "game_progress");
  EXPECT_EQ(squares.kind, "K[form_square]");
  EXPECT_EQ(squares.goal, "G[3|form_square]");
  EXPECT_EQ(squares.task, "T[operation_move|2]");

  const auto equation = game::BuildRuleTexts(Header(board::kFormDigit, board::kOperationDelete, 1, 0), true,
                                             std::nullopt, Lookup);
  EXPECT_EQ(equation.kind, "K[form_equation]");
  // An equation's goal is a fixed text without a number, so the result count of 0 in the header
  // does not appear.
  EXPECT_EQ(equation.goal, "gamerule_msg22");
  EXPECT_EQ(equation.task, "T[1|operation_delete]");
}

TEST(RuleTexts, AStagesOwnTitleMakesItANumberWithTheTitlesSecondPieceAsGoal) {
  // The title is split at commas: the second piece becomes the goal, and the third, "x", shows up
  // in neither checked line.
  const auto own = game::BuildRuleTexts(Header(board::kFormSimpleDigit, board::kOperationAdd, 1, 0), false,
                                        std::string("Add 1: biggest number,Make the biggest number,x"), Lookup);
  EXPECT_EQ(own.kind, "K[form_digit]");
  EXPECT_EQ(own.goal, "Make the biggest number");
  // A title text with one piece only keeps the localized goal line.
  const auto onePiece = game::BuildRuleTexts(Header(board::kFormSquare, board::kOperationAdd, 1, 2), false,
                                             std::string("Only a title"), Lookup);
  // The header says square, yet the goal names the digit form: having a title of its own is enough
  // to make the stage a number stage.
  EXPECT_EQ(onePiece.goal, "G[2|form_digit]");
}

// The lines say, left to right, what the goal test lights each mark for: for shapes 0 the whole
// figure rule, 1 the count of shapes, 2 the counting rule of the stage's operation.
TEST(RuleTexts, EachStageSaysWhatEachMarkMeansAndShapeStagesWhatAStrayMatchIs) {
  struct Case {
    int form, operation;
    const char* shapes;
    const char* countMark;
  };
  for (const Case& c : {Case{board::kFormSquare, board::kOperationMove, "form_square", "rule_mark_move"},
                        Case{board::kFormSquare, board::kOperationAdd, "form_square", "rule_mark_add"},
                        Case{board::kFormTriangle, board::kOperationDelete, "form_triangle", "rule_mark_delete"}}) {
    const auto texts = game::BuildRuleTexts(Header(c.form, c.operation, 1, 2), false, std::nullopt, Lookup);
    EXPECT_EQ(texts.marksIntro, "rule_marks_intro");
    EXPECT_EQ(texts.marks[0], std::string("F[") + c.shapes + "]");
    EXPECT_EQ(texts.marks[1], std::string("C[") + c.shapes + "]");
    EXPECT_EQ(texts.marks[2], c.countMark);
    EXPECT_EQ(texts.stray, std::string("S[") + c.shapes + "]");
  }
  // Digits have no shapes and no stray matches: short lines for an equation's real digits, its
  // truth and the count; a number's two figure marks both say the number asked.
  const auto equation =
      game::BuildRuleTexts(Header(board::kFormDigit, board::kOperationMove, 1, 0), false, std::nullopt, Lookup);
  EXPECT_EQ(equation.marks, (std::array<std::string, 3>{"rule_mark_digits", "rule_mark_equation", "rule_mark_done"}));
  EXPECT_TRUE(equation.stray.empty());
  const auto number =
      game::BuildRuleTexts(Header(board::kFormSimpleDigit, board::kOperationAdd, 1, 0), false, std::nullopt, Lookup);
  EXPECT_EQ(number.marks, (std::array<std::string, 3>{"rule_mark_number", "rule_mark_number", "rule_mark_done"}));
  EXPECT_EQ(number.marksIntro, "rule_marks_intro");
}

TEST(KeepLastWord, ShortLastWordsStayWithThePreviousWord) {
  // "12" is short enough to be tied, while the eight letters of "longword" are not. Text without a
  // space, one word or a Japanese sentence, comes back unchanged.
  EXPECT_EQ(game::KeepLastWordWithPrevious("make squares 12"), "make squares\u00a012");
  EXPECT_EQ(game::KeepLastWordWithPrevious("a longword"), "a longword");
  EXPECT_EQ(game::KeepLastWordWithPrevious("alone"), "alone");
  EXPECT_EQ(game::KeepLastWordWithPrevious("1本動かして正方形を2個にしよう"), "1本動かして正方形を2個にしよう");
}

}  // namespace
}  // namespace game_test
