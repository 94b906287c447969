// One dialog at a time on the game screen: what a clear shows never comes up over a dialog the
// player opened while the solving match flew.
#include <gtest/gtest.h>

#include "game_screen_rig.h"
#include "progress/save_controller.h"
#include "sample_stages.h"

namespace game_test {
namespace {

class OneDialogAtATime : public GameScreenTest {
 protected:
  OneDialogAtATime() { resources.Write(1, 4, board_test::SquaresMove()); }
};

TEST_F(OneDialogAtATime, APauseOpenedWhileTheSolvingMatchFliesHoldsTheCelebrationUntilItCloses) {
  Launch(1, 4);
  driver.StepSeconds(kOpening);
  TapSlot(0, 59);
  driver.StepSeconds(0.3);
  TapSlot(0, 57);   // the solving place ...
  PressKey("escape");  // ... and pause at once, while the match flies
  driver.StepSeconds(0.3);
  ASSERT_TRUE(Shown("PauseDialog"));
  EXPECT_EQ(progress::SaveController::player.stars[3], 1);  // the clear is kept all the same

  driver.StepSeconds(2 * kSolvedToClearDialog);
  EXPECT_TRUE(Shown("PauseDialog"));
  EXPECT_FALSE(Shown("ClearDialog"));
  // No goal banner crossed under the pause either: it waits off screen.
  EXPECT_LE(driver.Find("GoalBanner")->transform.localPosition.x, -9.9f);
  EXPECT_EQ(controller->dialogs->Top(), driver.Find("PauseDialog"));

  // Enter is the pause dialog's (Resume), not a skip of the celebration it held back.
  PressKey("return");
  driver.StepSeconds(0.1);
  EXPECT_FALSE(Shown("PauseDialog"));
  EXPECT_FALSE(Shown("ClearDialog"));
  driver.StepSeconds(kSolvedToClearDialog);
  EXPECT_TRUE(Shown("ClearDialog"));
  EXPECT_EQ(controller->dialogs->Top(), driver.Find("ClearDialog"));
}

}  // namespace
}  // namespace game_test
