/*
 * Checks how numbered placeholders are filled and how a stage's title and alert are built from its
 * header fields. The stage tests pass Lookup in place of real text tables: it gives patterns for
 * three format keys and returns any other key unchanged, so an expected string shows which key
 * landed in which position.
 */
#include <gtest/gtest.h>

#include "game/stage_texts.h"
#include "progress/player_texts.h"

namespace game_test {
namespace {

using board::Stage;

// A number without an argument, and braces without a number, stay as they are. Filling is a single
// pass: going over the result again would turn "{1} and b" into "b and b".
TEST(FillPlaceholders, PutsEachArgumentInPlaceOfItsNumber) {
  struct Case {
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
  };
  const Case cases[] = {
      {"{0} {1}", {"Move", "2"}, "Move 2"},
      {"{1}のは{0}本までです！", {"2", "動かせる"}, "動かせるのは2本までです！"},
      {"{0}{0}", {"a"}, "aa"},
      {"{2} stays", {"a"}, "{2} stays"},
      {"{x} {} {", {"a"}, "{x} {} {"},
      // An argument that looks like a placeholder is the player's text, not a pattern.
      {"{0} and {1}", {"{1}", "b"}, "{1} and b"},
  };
  for (const Case& c : cases) EXPECT_EQ(progress::FillPlaceholders(c.pattern, c.args), c.expected) << c.pattern;
}

// Every text is its key, formats show where each argument went.
std::string Lookup(const std::string& key) {
  // The bars keep an empty argument visible, as in "A[|1]", where the alert has a number but no
  // operation text.
  if (key == "game_title1") return "T1[{0}|{1}|{2}|{3}]";
  if (key == "game_title2") return "T2[{0}|{1}]";
  if (key == "game_alert") return "A[{0}|{1}]";
  return key;
}

Stage Header(int form, int operation, int opeNum, int resultNum = 0) {
  Stage stage;
  stage.form = form;
  stage.operation = operation;
  stage.ope_num = opeNum;
  stage.result_num = resultNum;
  return stage;
}

struct TitleCase {
  // Becomes the end of the generated test's name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  Stage stage;
  bool japanese;
  const char* title;
  const char* alert;
};

class StageTexts : public testing::TestWithParam<TitleCase> {};

// No title of the stage's own is passed, so the title has to be composed from the header.
TEST_P(StageTexts, FollowTheLanguagesArgumentOrder) {
  const game::StageTexts texts = game::BuildStageTexts(GetParam().stage, GetParam().japanese, std::nullopt, Lookup);
  EXPECT_EQ(texts.title, GetParam().title);
  EXPECT_EQ(texts.alert, GetParam().alert);
}

// Japanese puts the number before the operation and English after it. Form 3 takes the
// two-argument title and the other forms here the four-argument one. Operation 7 falls back to the
// move texts, and form 4 leaves the last argument empty.
INSTANTIATE_TEST_SUITE_P(
    Headers, StageTexts,
    testing::Values(
        TitleCase{"EquationMoveJapanese", Header(3, 3, 2), true, "T2[2|operation_move]", "A[2|alert_move]"},
        TitleCase{"EquationMoveEnglish", Header(3, 3, 2), false, "T2[operation_move|2]", "A[alert_move|2]"},
        TitleCase{"SquaresDeleteJapanese", Header(1, 2, 3, 4), true, "T1[3|operation_delete|4|form_square]",
                  "A[3|alert_delete]"},
        TitleCase{"TrianglesAddEnglish", Header(2, 1, 1, 2), false, "T1[operation_add|1|2|form_triangle]",
                  "A[|1]"},
        TitleCase{"NumberWithAnUnknownOperation", Header(4, 7, 1), false, "T1[operation_move|1|0|]",
                  "A[alert_move|1]"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST(StageTexts, AStagesOwnTitleIsTheFirstPieceOfItsText) {
  // The title is cut at the comma and replaces only the composed title; the alert still comes from
  // operation 3 and its one match.
  const auto texts = game::BuildStageTexts(Header(4, 3, 1), false, "Make the largest number,unused", Lookup);
  EXPECT_EQ(texts.title, "Make the largest number");
  EXPECT_EQ(texts.alert, "A[alert_move|1]");
}

}  // namespace
}  // namespace game_test
