// The rule dialog of squares and triangles: what each of the header's three marks means, each
// line beside the marks with that one lit, and a stray match drawn and circled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.h"
#include "game_screen_rig.h"
#include "sample_stages.h"
#include "stage_resources.h"

namespace game_test {
namespace {

class RuleMarks : public GameScreenTest {
 protected:
  void OpenRules(int stage) {
    Launch(1, stage);
    driver.StepSeconds(kOpening);
    Press("RuleButton");
    driver.StepSeconds(0.8);
    ASSERT_TRUE(Shown("RuleDialog2"));
  }
  engine::Rect RectOf(const std::string& name) {
    engine::GameObject* go = driver.Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go ? go->GetComponent<engine::Graphic>()->WorldRect() : engine::Rect{};
  }
  // The box round every picture under the named object that shows.
  engine::Rect PictureBox(const std::string& name) {
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    auto visit = [&](auto&& self, const engine::Transform& t) -> void {
      if (!t.gameObject()->activeInHierarchy()) return;
      if (const auto* g = t.gameObject()->GetComponent<engine::Graphic>()) {
        const engine::Rect r = g->WorldRect();
        // A turned match is counted as long as it is across and up.
        const bool turned = t.localRotation != 0;
        const float halfW = (turned ? std::max(r.w, r.h) : r.w) / 2, halfH = (turned ? std::max(r.w, r.h) : r.h) / 2;
        left = std::min(left, r.cx - halfW), right = std::max(right, r.cx + halfW);
        low = std::min(low, r.cy - halfH), high = std::max(high, r.cy + halfH);
      }
      for (const engine::Transform* child : t.children()) self(self, *child);
    };
    visit(visit, driver.Find(name)->transform);
    return {(left + right) / 2, (low + high) / 2, right - left, high - low};
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::fabs(a.cx - b.cx) < (a.w + b.w) / 2 && std::fabs(a.cy - b.cy) < (a.h + b.h) / 2;
  }
  // Which of the three small stars of a key's picture is the lit one (it has a tick).
  int LitStarOf(const std::string& key) {
    int lit = -1;
    for (int i = 0; i < 3; ++i)
      if (driver.Find(key + "Star" + std::to_string(i) + "Tick")) lit = i;
    return lit;
  }
};

TEST_F(RuleMarks, SquaresAndTrianglesSayWhatEachMarkMeansBesideThatMarkLitInBothLanguages) {
  struct Case {
    engine::SystemLanguage language;
    int stage;
    std::vector<std::string> lines;  // intro, marks 0 to 2, stray
    const char* picture;             // the stray's picture that shows
  };
  resources.Write(1, 1, board_test::SquaresMove());
  resources.Write(1, 2, board_test::TrianglesDelete());
  const Case cases[] = {
      {engine::SystemLanguage::English, 1,
       {"The top marks light up when:", "Right number of squares, no stray match", "Right number of squares",
        "As many matches moved as asked", "Stray match (circled): in none of the squares. Leave none."},
       "SquareStray"},
      {engine::SystemLanguage::Japanese, 2,
       {"上のマークが光るとき：", "三角形の数が合っていて、余ったマッチがない", "三角形の数が合っている",
        "決められた本数を取り除いた", "余ったマッチ（丸印）：どの三角形にも入っていないマッチ。残さないこと。"},
       "TriangleStray"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    LanguageScope language(c.language);
    OpenRules(c.stage);
    EXPECT_EQ(DialogText("RuleDialog2", "RuleMarksIntro"), c.lines[0]);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(DialogText("RuleDialog2", "RuleMark" + std::to_string(i)), c.lines[1 + i]);
      EXPECT_EQ(LitStarOf("RuleMarkKey" + std::to_string(i)), i) << "the picture beside line " << i;
    }
    EXPECT_EQ(DialogText("RuleDialog2", "RuleStray"), c.lines[4]);
    // Only the picture of the stage's form shows.
    for (const char* picture : {"SquareStray", "TriangleStray"})
      EXPECT_EQ(driver.Find(picture) != nullptr, std::string(picture) == c.picture) << picture;
    Press("Rule2CloseButton");
  }
}

TEST_F(RuleMarks, TheKeyAndThePictureLieInThePanelAboveItsButtonOverlappingNothing) {
  resources.Write(1, 1, board_test::SquaresMove());
  resources.Write(1, 2, board_test::TrianglesDelete());
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    OpenRules(stage);
    std::vector<std::pair<std::string, engine::Rect>> parts;
    for (const char* name : {"gamerule2_title", "gamerule2_msg1", "gamerule2_msg2", "gamerule2_msg3", "RuleMarksIntro",
                             "RuleMark0", "RuleMark1", "RuleMark2", "RuleStray", "Rule2CloseButton"})
      parts.push_back({name, RectOf(name)});
    for (int i = 0; i < 3; ++i) parts.push_back({"key " + std::to_string(i), PictureBox("RuleMarkKey" + std::to_string(i))});
    parts.push_back({"stray picture", PictureBox(stage == 1 ? "SquareStray" : "TriangleStray")});
    const engine::Rect panel = RectOf("RuleDialog2");
    for (size_t i = 0; i < parts.size(); ++i) {
      const engine::Rect& r = parts[i].second;
      EXPECT_LE(r.cx + r.w / 2, panel.cx + panel.w / 2) << parts[i].first << " leaves the panel";
      EXPECT_GE(r.cx - r.w / 2, panel.cx - panel.w / 2) << parts[i].first << " leaves the panel";
      EXPECT_LE(r.cy + r.h / 2, panel.cy + panel.h / 2) << parts[i].first << " leaves the panel";
      EXPECT_GE(r.cy - r.h / 2, panel.cy - panel.h / 2) << parts[i].first << " leaves the panel";
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(r, parts[j].second)) << parts[i].first << " overlaps " << parts[j].first;
    }
    // The whole panel on the 540 x 960 screen (10 units tall).
    EXPECT_LE(panel.cy + panel.h / 2, 5.0f);
    EXPECT_GE(panel.cy - panel.h / 2, -5.0f);
    Press("Rule2CloseButton");
  }
}


// Digit stages: the marks side by side under the chart, each with its short line, between the
// chart and the close button, none over another.
TEST_F(RuleMarks, DigitStagesShowTheMarksUnderTheChartEachWithItsLine) {
  resources.Write(1, 1, board_test::DigitsMove());
  resources.Write(1, 2, board_test::NumberMove());
  struct Case {
    int stage;
    std::vector<std::string> lines;  // marks 0 to 2
  };
  for (const Case& c : {Case{1, {"Every digit a real digit", "The equation is true", "Matches as asked"}},
                        Case{2, {"The number asked", "The number asked", "Matches as asked"}}}) {
    SCOPED_TRACE(c.stage);
    Launch(1, c.stage);
    driver.StepSeconds(kOpening);
    Press("RuleButton");
    driver.StepSeconds(0.8);
    ASSERT_TRUE(Shown("RuleDialog"));
    EXPECT_EQ(DialogText("RuleDialog", "RuleMarksIntro"), "The top marks light up when:");
    std::vector<std::pair<std::string, engine::Rect>> parts = {{"intro", RectOf("RuleMarksIntro")},
                                                               {"close", RectOf("RuleCloseButton")}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(DialogText("RuleDialog", "RuleMark" + std::to_string(i)), c.lines[i]);
      EXPECT_EQ(LitStarOf("RuleMarkKey" + std::to_string(i)), i);
      parts.push_back({"line " + std::to_string(i), RectOf("RuleMark" + std::to_string(i))});
      parts.push_back({"key " + std::to_string(i), PictureBox("RuleMarkKey" + std::to_string(i))});
    }
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " overlaps " << parts[j].first;
    // The chart's lowest ink: the match counts of its second row, a line of text each.
    float chartLow = 1e9f;
    for (const engine::Transform* symbol : driver.Find("DigitChart")->transform.children())
      for (const engine::Transform* part : symbol->children())
        if (const auto* count = part->gameObject()->GetComponent<engine::Text>())
          chartLow = std::min(chartLow, part->position().y - count->fontSize / 2);
    EXPECT_LT(parts[0].second.cy + parts[0].second.h / 2, chartLow) << "the intro runs into the chart";
    Press("RuleCloseButton");
  }
}

}  // namespace
}  // namespace game_test
