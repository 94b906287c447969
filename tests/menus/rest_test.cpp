// The panels at rest let the window's loop sleep: once a step changes
// nothing on screen and nothing is due within a step, it may wait.
#include <gtest/gtest.h>

#include "menu_rig.h"

namespace menus_test {
namespace {

// What the loop would do after one more step, as it asks after every pass.
engine::FrameDemand AfterAStep(MenuRig& rig) {
  rig.world().Demand();
  rig.Step();
  return rig.world().Demand();
}

TEST(Rest, TheLevelListAndTheStageGridLetTheLoopSleepOnceStill) {
  MenuRig rig;
  rig.Launch();
  rig.Press("PlayButton");
  rig.StepSeconds(3);
  engine::FrameDemand demand = AfterAStep(rig);
  EXPECT_FALSE(demand.step);
  EXPECT_GT(demand.waitSeconds, 0.1);

  rig.Press(rig.ButtonUnder("LevelContent", 1));
  rig.StepSeconds(3);
  demand = AfterAStep(rig);
  EXPECT_FALSE(demand.step);
  EXPECT_GT(demand.waitSeconds, 0.1);
}

TEST(Rest, TheHomeViewKeepsDrawingForItsFallingMatches) {
  MenuRig rig;
  rig.Launch();
  rig.StepSeconds(3);
  EXPECT_TRUE(AfterAStep(rig).step);
}

}  // namespace
}  // namespace menus_test
