// The level list: counts and "complete" marks, the star total, opening it
// from home, and the navigation flags the game screen leaves behind.
#include <gtest/gtest.h>

#include "menu_rig.h"
#include "menus/level_controller.h"
#include "presentation/title_animation.h"
#include "progress/save_controller.h"

namespace menus_test {
namespace {

using menus::LevelController;
using progress::Player;

class LevelSelect : public testing::Test {
 protected:
  // The text of a part ("Count", "CompleteText") of level button n, empty when hidden.
  std::string Part(int n, const std::string& part) {
    engine::GameObject* found = Named(rig.ButtonUnder("LevelContent", n), part);
    // A part that does not exist gives "missing" and a hidden one gives "", so a misspelt name
    // cannot pass a check for an empty text.
    if (!found) return "missing";
    return found->activeInHierarchy() ? found->GetComponent<engine::Text>()->text : "";
  }
  // Searches depth first and returns the first match below go; go itself is not compared. A null
  // go gives null, which lets Part report a level button that was not found.
  static engine::GameObject* Named(engine::GameObject* go, const std::string& name) {
    if (!go) return nullptr;
    for (engine::Transform* c : go->transform.children()) {
      if (c->gameObject()->name == name) return c->gameObject();
      if (auto* below = Named(c->gameObject(), name)) return below;
    }
    return nullptr;
  }

  MenuRig rig;
};

TEST_F(LevelSelect, ANewPlayerSeesSixLevelsWithNothingCleared) {
  rig.Launch();
  EXPECT_FALSE(rig.Shown("LevelPanel"));
  rig.Press("PlayButton");
  ASSERT_TRUE(rig.Shown("LevelPanel"));
  ASSERT_EQ(rig.ButtonsUnder("LevelContent").size(), 6u);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(Part(n, "LevelNo"), std::to_string(n));
    EXPECT_EQ(Part(n, "Count"), "0");
    EXPECT_EQ(Part(n, "CompleteText"), "");
  }
  EXPECT_EQ(rig.driver().TextOf("LevelTotalStars"), "0");
}

TEST_F(LevelSelect, AFullLevelIsCompleteAndOneShortShowsItsCount) {
  Player record;
  // Each level's stars start at a multiple of 100: button 2 owns the entries from 100 and button 4
  // those from 300. Filling 50 and 49 of them gives one complete level, one that is a star short,
  // and a total of 99.
  for (int s = 0; s < 50; ++s) record.stars[static_cast<std::size_t>(100 + s)] = 1;
  for (int s = 0; s < 49; ++s) record.stars[static_cast<std::size_t>(300 + s)] = 1;
  rig.Store(record);
  rig.Launch();
  rig.Press("PlayButton");
  EXPECT_EQ(Part(2, "Count"), "");
  EXPECT_EQ(Part(2, "CompleteText"), "Complete!");
  EXPECT_EQ(Part(4, "Count"), "49");
  EXPECT_EQ(Part(4, "CompleteText"), "");
  EXPECT_EQ(rig.driver().TextOf("LevelTotalStars"), "99");
}

TEST_F(LevelSelect, OpeningTheListTwiceSavesTheFirstVisitOnce) {
  rig.Launch();
  // The start may save too, so the count is cleared after it and only the writes made by opening
  // the list remain.
  rig.files->writes = 0;
  rig.Press("PlayButton");
  EXPECT_EQ(rig.files->writes, 1);
  EXPECT_FALSE(rig.Stored().isFirst);
  rig.Press("LevelBackButton");
  rig.Press("PlayButton");
  EXPECT_EQ(rig.files->writes, 1);
}

TEST_F(LevelSelect, TheListStopsTheFallingMatchesAndGoingHomeStartsThemAgain) {
  rig.Launch();
  rig.StepSeconds(4);
  EXPECT_GE(rig.driver().FindWithTag("RollingMatch").size(), 2u);
  rig.Press("PlayButton");
  // The matches must be gone within the two frames Press steps. The four seconds that follow, long
  // enough for two to appear at home, show that no new ones start.
  EXPECT_TRUE(rig.driver().FindWithTag("RollingMatch").empty());
  rig.StepSeconds(4);
  EXPECT_TRUE(rig.driver().FindWithTag("RollingMatch").empty());
  rig.Press("LevelBackButton");
  EXPECT_FALSE(rig.Shown("LevelPanel"));
  rig.StepSeconds(4);
  EXPECT_GE(rig.driver().FindWithTag("RollingMatch").size(), 2u);
}

TEST_F(LevelSelect, TheFlagsOpenThePanelTheGameScreenAskedFor) {
  // The first pair is the flags set before the start, the second the panels expected, the third
  // the flags still set afterwards.
  struct Case {
    bool stage, level;
    bool gridShown, listShown;
    bool stageLeft, levelLeft;
  };
  const Case cases[] = {
      {false, false, false, false, false, false},
      {true, false, true, true, false, false},
      {false, true, false, true, false, false},
      // Both: only the stage grid opens; the level flag waits for the next start.
      {true, true, true, true, false, true},
  };
  for (const Case& c : cases) {
    // Every row needs its own rig, since the session flags and the title's static state would
    // otherwise carry over from the row before.
    MenuRig run;
    // The session counts levels from 0 and the screen from 1, so level 3 is shown as "4" in the
    // grid's header.
    run.Session().level = 3;
    run.Session().openStageGrid = c.stage;
    run.Session().openLevelList = c.level;
    run.Launch();
    EXPECT_EQ(run.Shown("StagePanel"), c.gridShown) << c.stage << c.level;
    // The grid lies over the list, so the list is expected to be shown in the rows where only the
    // stage flag is set as well.
    EXPECT_EQ(run.Shown("LevelPanel"), c.listShown) << c.stage << c.level;
    EXPECT_EQ(run.Session().openStageGrid, c.stageLeft);
    EXPECT_EQ(run.Session().openLevelList, c.levelLeft);
    if (c.gridShown) {
      EXPECT_EQ(run.driver().TextOf("levelTxt"), "4");
    }
    if (c.listShown) {
      EXPECT_FALSE(presentation::TitleAnimation::isShown);
    }
    if (c.levelLeft) {
      // Loading the scene again keeps the session, so the level flag left waiting is used now: it
      // opens the list alone and is cleared.
      run.Reload();
      EXPECT_FALSE(run.Shown("StagePanel"));
      EXPECT_TRUE(run.Shown("LevelPanel"));
      EXPECT_FALSE(run.Session().openLevelList);
    }
  }
}

}  // namespace
}  // namespace menus_test
