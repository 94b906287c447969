#include <gtest/gtest.h>

#include "board_rig.h"
#include "board_text.h"
#include "sample_stages.h"

namespace board_test {
namespace {

// SquaresDelete: taking the stray match 0:57 away solves it; five squares dance.
void Solve(BoardRig& rig) {
  rig.Load(SquaresDelete());
  rig.TapSlot(0, 57);
  rig.Settle();
  ASSERT_EQ(rig.screen->goals, 1);
}

TEST(SkipCelebration, DuringTheGoalBannerOpensTheClearDialogOnceAndNoDanceFollows) {
  BoardRig rig;
  EXPECT_FALSE(rig.board->SkipCelebration());  // no clear under way
  Solve(rig);
  const std::string solved = BoardText(rig);
  const int hops = rig.Played("Sounds/se_move");
  EXPECT_TRUE(rig.board->SkipCelebration());
  EXPECT_EQ(rig.screen->clearDialogs, 1);
  EXPECT_FALSE(rig.board->SkipCelebration());
  rig.driver.StepSeconds(6);  // the banner's end still invokes the celebration
  EXPECT_EQ(rig.screen->clearDialogs, 1);
  EXPECT_EQ(rig.Played("Sounds/se_move"), hops);
  EXPECT_NEAR(rig.shadow->color.a, 0.9f, 1e-4f);
  EXPECT_FALSE(rig.board->isTweenMoving);
  EXPECT_EQ(BoardText(rig), solved);
}

TEST(SkipCelebration, MidDanceStopsTheHopsWithEveryMatchBackOnItsSlot) {
  BoardRig rig;
  Solve(rig);
  const std::string solved = BoardText(rig);
  rig.driver.StepSeconds(1.0 + 0.3 + 0.6);  // banner, the pause, into the second square's hop
  ASSERT_TRUE(rig.board->CelebrationUnderWay());
  ASSERT_EQ(rig.screen->clearDialogs, 0);
  EXPECT_TRUE(rig.board->SkipCelebration());
  EXPECT_EQ(rig.screen->clearDialogs, 1);
  EXPECT_FALSE(rig.board->isTweenMoving);
  EXPECT_EQ(BoardText(rig), solved);  // no match left in the air
  rig.driver.StepSeconds(6);
  EXPECT_EQ(rig.screen->clearDialogs, 1);
  EXPECT_EQ(BoardText(rig), solved);
}

TEST(SkipCelebration, WithoutASkipTheDanceEndsInTheClearDialogOnceAsBefore) {
  BoardRig rig;
  Solve(rig);
  rig.driver.StepSeconds(8);
  EXPECT_EQ(rig.screen->clearDialogs, 1);
  EXPECT_FALSE(rig.board->CelebrationUnderWay());
  EXPECT_FALSE(rig.board->SkipCelebration());
}

}  // namespace
}  // namespace board_test
