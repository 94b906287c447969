#include <gtest/gtest.h>

#include <map>

#include "board/figure_problem_text.h"
#include "board_rig.h"
#include "engine/sprite.h"
#include "sample_stages.h"

namespace board_test {
namespace {

const std::map<std::string, std::string> kEnglish = {
    {"wrong_squares", "{0} squares, {1} wanted"},   {"wrong_square_one", "1 square, {0} wanted"},
    {"wrong_equation", "{0} \u2260 {1}"},           {"wrong_number", "The figure reads {0}"},
    {"wrong_stray_square", "A glowing match is in no square"},
    {"wrong_not_digit", "The glowing place is not a digit"}};

void UseEnglish(BoardRig& rig) {
  rig.board->textLookup = [](const std::string& key) { return kEnglish.at(key); };
}

bool Glows(const engine::GameObject* go) {
  const engine::Color c = go->GetComponent<engine::SpriteRenderer>()->color;
  return c.r > 0.8f && c.g < 0.5f;
}

// SquaresDelete: five squares of a 2 x 2 block and a stray match at 0:57; delete 1.
TEST(WhatIsWrong, ASquareFigureWithAStrayMatchSaysTheCountAndTheStrayMatchesBlink) {
  BoardRig rig;
  UseEnglish(rig);
  rig.Load(SquaresDelete());
  rig.TapSlot(0, 62);  // the wrong match: two squares break, the stray stays
  rig.Settle();
  EXPECT_EQ(rig.screen->problem, "3 squares, 5 wanted");
  EXPECT_EQ(rig.screen->header, "title");  // the goal stays in view
  engine::GameObject* stray = rig.MatchAt(0, 57);
  engine::GameObject* orphan = rig.MatchAt(0, 61);  // its squares are gone
  engine::GameObject* counted = rig.MatchAt(0, 60);
  EXPECT_TRUE(Glows(stray));
  EXPECT_TRUE(Glows(orphan));
  EXPECT_FALSE(Glows(counted));
  rig.driver.StepSeconds(1.6);
  EXPECT_FALSE(Glows(stray));  // for a moment only

  rig.TapSlot(0, 62);  // putting it back: the next press takes the line away
  EXPECT_EQ(rig.screen->problem, "");
  EXPECT_EQ(rig.screen->header, "title");
  rig.Settle();
  EXPECT_EQ(rig.screen->problem, "");  // the count is not used up: nothing to say
  EXPECT_EQ(rig.screen->header, "title");
}

TEST(WhatIsWrong, ASecondWrongFigureWhileTheFirstBlinksLeavesNoMatchLit) {
  BoardRig rig;
  UseEnglish(rig);
  rig.Load(WithCount(SquaresMove(), 1));
  rig.TapSlot(0, 59);  // a wrong move: 0:59 onto 1:59
  rig.Settle();
  rig.TapSlot(1, 59);
  rig.Settle();
  ASSERT_EQ(rig.screen->problem, "1 square, 2 wanted");
  rig.driver.StepSeconds(0.5);  // into the second lit phase of the blink
  rig.TapSlot(1, 59);  // and on again at once, while its matches blink: 1:59 onto 1:59's ...
  rig.Settle();
  rig.TapSlot(1, 59);  // ... own slot, the same wrong figure
  rig.Settle();
  rig.driver.StepSeconds(1.6);
  for (engine::Transform* child : rig.board->transform().children())
    EXPECT_FALSE(Glows(child->gameObject())) << child->gameObject()->name;
}

TEST(WhatIsWrong, AnUntrueEquationNamesBothSidesAndTheEqualsSignBlinks) {
  BoardRig rig;
  UseEnglish(rig);
  rig.Load(DigitsMove());  // 6 + 4 = 4, move 1
  rig.TapSlot(0, 52);      // the 6's lower-left stroke ...
  rig.Settle();
  EXPECT_EQ(rig.screen->header, "title");
  rig.TapSlot(0, 53);  // ... onto its upper-right: 9 + 4 = 4
  rig.Settle();
  EXPECT_EQ(rig.screen->problem, "13 \u2260 4");
  int glowing = 0;
  for (engine::Transform* child : rig.board->transform().children())
    if (Glows(child->gameObject())) ++glowing;
  EXPECT_EQ(glowing, 2);  // the two bars of the equals sign
}

TEST(WhatIsWrong, ANumberStageSaysWhatTheFigureReadsAndAHintsStepSaysNothing) {
  BoardRig rig;
  UseEnglish(rig);
  rig.Load(NumberMove());  // 6, move 1, the answer is 9
  rig.TapSlot(0, 43);      // the middle stroke ...
  rig.Settle();
  rig.TapSlot(0, 45);  // ... onto the upper-right: 0
  rig.Settle();
  EXPECT_EQ(rig.screen->problem, "The figure reads 0");

  rig.StartHint();  // the hint's flights are no guesses of the player's
  EXPECT_EQ(rig.screen->problem, "");  // and the figure the line spoke of is gone
  rig.driver.StepSeconds(1.35 + 0.3);
  rig.Settle();
  EXPECT_EQ(rig.screen->problem, "");
  EXPECT_EQ(rig.screen->header, "title");
}

TEST(WhatIsWrong, TheEnglishTextSaysOneSquareInTheSingular) {
  board::FigureDiagnosis d;
  d.fault = board::FigureFault::ShapeCount;
  d.shapes_found = 1;
  d.shapes_wanted = 3;
  const board::TextLookup text = [](const std::string& key) { return kEnglish.at(key); };
  EXPECT_EQ(board::DescribeFigureProblem(d, board::kFormSquare, text), "1 square, 3 wanted");
  d.shapes_found = 0;
  EXPECT_EQ(board::DescribeFigureProblem(d, board::kFormSquare, text), "0 squares, 3 wanted");
}

}  // namespace
}  // namespace board_test
