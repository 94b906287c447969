// The stage grid: which stages are open, which template each button uses,
// the hint marks, the star total, the lock dialog and the way into a stage.
#include <gtest/gtest.h>

#include <set>

#include "menu_rig.h"
#include "menus/level_controller.h"
#include "menus/stage_controller.h"
#include "presentation/fade.h"
#include "progress/save_controller.h"

namespace menus_test {
namespace {

using menus::StageController;
using progress::Player;

// Builds a star record in which -1 marks a stage never cleared and each listed stage gets 1.
// Levels count from 0 and stages from 1, with 100 slots a level, so stage 3 of level 2 sits at 2 *
// 100 + 3 - 1 = 202. Nothing checks the range: a stage number must be at least 1.
std::vector<std::int32_t> Cleared(std::initializer_list<int> stages, int level = 0) {
  std::vector<std::int32_t> stars(Player::kStarCount, -1);
  for (int n : stages) stars[static_cast<std::size_t>(level * 100 + n - 1)] = 1;
  return stars;
}

TEST(OpenRule, AStageOpensWhenOneOfTheThreeBeforeItIsCleared) {
  struct Case {
    std::initializer_list<int> cleared;
    std::set<int> open;  // among stages 1..10
  };
  // Stage 1 is open with nothing cleared. A stage's own clear does not open it: with only 3
  // cleared, 4 to 6 open, while 2 and 3 have no cleared stage before them and stay shut.
  const Case cases[] = {
      {{}, {1}},
      {{1}, {1, 2, 3, 4}},
      {{1, 4}, {1, 2, 3, 4, 5, 6, 7}},
      {{3}, {1, 4, 5, 6}},
      {{7}, {1, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    const auto stars = Cleared(c.cleared);
    for (int n = 1; n <= 10; ++n)
      EXPECT_EQ(StageController::IsOpen(stars, 0, n), c.open.count(n) == 1) << "stage " << n;
  }
  // A 0 counts as cleared; another level's clears do not open this one.
  auto stars = Cleared({});
  // Index 4 is stage 5, one of the three before stage 6.
  stars[4] = 0;
  EXPECT_TRUE(StageController::IsOpen(stars, 0, 6));
  EXPECT_FALSE(StageController::IsOpen(Cleared({1}, 1), 0, 2));
  EXPECT_TRUE(StageController::IsOpen(Cleared({1}, 1), 1, 2));
}

class StageSelect : public testing::Test {
 protected:
  // Open the stage grid of level (0-based) for a record with these stages cleared.
  void OpenGrid(std::initializer_list<int> cleared, int level = 0) {
    // The record is stored before the launch, so the game starts with it in place.
    Player record;
    record.stars = Cleared(cleared, level);
    rig.Store(record);
    rig.Launch();
    rig.Press("PlayButton");
    // ButtonUnder counts from 1, level from 0.
    rig.Press(rig.ButtonUnder("LevelContent", level + 1));
  }
  engine::GameObject* Stage(int n) { return rig.ButtonUnder("StageContent", n); }
  // The look of a stage button: its face's sprite and whether the padlock or star is there.
  std::string Look(int n) {
    engine::GameObject* b = Stage(n);
    // A missing button gives a readable mismatch instead of a null dereference.
    if (!b) return "missing";
    bool padlock = false, star = false;
    for (engine::Transform* c : b->transform.children()) {
      padlock |= c->gameObject()->name == "LockBody";
      star |= c->gameObject()->name == "ClearedStar";
    }
    // Judged only by the names of direct children, active or not; a star outranks a padlock, and
    // neither means open.
    return star ? "cleared" : padlock ? "locked" : "open";
  }
  // True when either part of the mark is switched on itself, whatever its parents' state. The
  // button must exist, as Stage(n) is not checked here.
  bool HintMark(int n) {
    bool mark = false;
    for (engine::Transform* c : Stage(n)->transform.children())
      if (c->gameObject()->name == "Image" || c->gameObject()->name == "HintText") mark |= c->gameObject()->activeSelf();
    return mark;
  }

  MenuRig rig;
};

TEST_F(StageSelect, ANewPlayerHasStageOneOpenAndTheHintStagesMarked) {
  OpenGrid({});
  ASSERT_TRUE(rig.Shown("StagePanel"));
  EXPECT_EQ(rig.driver().TextOf("levelTxt"), "1");
  EXPECT_EQ(rig.driver().TextOf("StageTotalStars"), "0");
  // Asserted, not expected, because HintMark below dereferences every one of the fifty buttons.
  ASSERT_EQ(rig.ButtonsUnder("StageContent").size(), 50u);
  EXPECT_EQ(Look(1), "open");
  for (int n = 2; n <= 50; ++n) EXPECT_EQ(Look(n), "locked") << n;
  for (int n = 1; n <= 50; ++n) EXPECT_EQ(HintMark(n), n % 10 == 0) << n;
}

TEST_F(StageSelect, TwoUnclearedStagesCanBeSkipped) {
  OpenGrid({1, 4});
  // Clearing 4 opens 5 to 7; 8 stays locked because 5, 6 and 7 are all uncleared.
  const std::string expected[] = {"cleared", "open", "open", "cleared", "open", "open", "open", "locked"};
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(Look(n), expected[n - 1]) << n;
}

TEST_F(StageSelect, AClearedHintStageHasNoMarkAndAnOpenOneKeepsIt) {
  // Clearing 19 is what opens 20, the hint stage left uncleared.
  OpenGrid({9, 10, 19});
  EXPECT_EQ(Look(10), "cleared");
  EXPECT_FALSE(HintMark(10));
  EXPECT_EQ(Look(20), "open");
  EXPECT_TRUE(HintMark(20));
}

TEST_F(StageSelect, TheStarTotalCountsTheLevelsClears) {
  OpenGrid({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2);
  EXPECT_EQ(rig.driver().TextOf("levelTxt"), "3");
  EXPECT_EQ(rig.driver().TextOf("StageTotalStars"), "12");
  EXPECT_EQ(rig.driver().TextOf("LevelTotalStars"), "12");
}

TEST_F(StageSelect, InitTwiceLeavesFiftyButtons) {
  OpenGrid({1});
  auto* stages = rig.world().FindObjectOfType<StageController>();
  stages->Init();
  stages->Init();
  rig.Step();
  EXPECT_EQ(rig.ButtonsUnder("StageContent").size(), 50u);
  // Fifty distinct names rule out one stage appearing twice while another is absent, which the
  // count alone would miss.
  std::set<std::string> names;
  for (auto* b : rig.ButtonsUnder("StageContent")) names.insert(b->name);
  EXPECT_EQ(names.size(), 50u);
}

TEST_F(StageSelect, ALockedHintStageExplainsItselfAndAnotherLockedStageDoesNothing) {
  OpenGrid({});
  // Drops the sounds of the presses that opened the grid, so the count below belongs to stage 21
  // alone.
  rig.ClearSounds();
  rig.Press(Stage(21));
  EXPECT_FALSE(rig.Shown("stageLockDialog"));
  EXPECT_EQ(rig.SelectSounds(), 1);
  rig.Press(Stage(20));
  rig.StepSeconds(1);
  ASSERT_TRUE(rig.Shown("stageLockDialog"));
  EXPECT_NEAR(rig.Find("stageLockDialog")->transform.position().y, 0, 1e-3);
  EXPECT_NEAR(rig.world().FindIncludingInactive("shadow")->GetComponent<engine::Image>()->color.a, 0.9f, 1e-3);
  rig.Press("stageLockDialogOk");
  rig.StepSeconds(0.6);
  EXPECT_FALSE(rig.Shown("stageLockDialog"));
  EXPECT_FLOAT_EQ(rig.world().FindIncludingInactive("shadow")->GetComponent<engine::Image>()->color.a, 0);
  // The session counts stages from 0, so 0 could also mean stage 1; the scene name confirms that
  // no stage was entered.
  EXPECT_EQ(rig.Session().stage, 0);
  EXPECT_EQ(rig.world().activeScene(), "Index");
}

TEST_F(StageSelect, AnOpenStageFadesIntoTheGameOnIt) {
  OpenGrid({1, 2}, 4);
  rig.Press(Stage(3));
  EXPECT_TRUE(presentation::Fade::IsFading());
  rig.StepSeconds(1.0);
  EXPECT_EQ(rig.world().activeScene(), "Game");
  EXPECT_EQ(rig.Session().level, 4);
  // Stage 3 on the grid is 2 in the session.
  EXPECT_EQ(rig.Session().stage, 2);
}

}  // namespace
}  // namespace menus_test
