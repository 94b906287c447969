// The panels at rest let the window's loop sleep: once a step changes
// nothing on screen and nothing is due within a step, it may wait.
#include <gtest/gtest.h>

#include <map>

#include "engine/picture_fingerprint.h"
#include "engine/world.h"
#include "menu_rig.h"
#include "presentation/title_animation.h"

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

// Where every falling match is, by object.
std::map<const engine::GameObject*, engine::Vec3> MatchPlaces(MenuRig& rig) {
  std::map<const engine::GameObject*, engine::Vec3> places;
  for (engine::GameObject* m : rig.world().FindGameObjectsWithTag(presentation::TitleAnimation::kMatchTag))
    places[m] = m->transform.localPosition;
  return places;
}

TEST(Rest, UnderTheQuitDialogTheHomeViewHoldsStillAndGoesOnWhenItCloses) {
  MenuRig rig;
  rig.Launch();
  rig.StepSeconds(4);
  rig.Key("escape");
  rig.StepSeconds(2);  // the shade is up, the dialog has dropped in, the last wobble is over
  ASSERT_TRUE(rig.Shown("quitDialog"));
  const auto held = MatchPlaces(rig);
  ASSERT_FALSE(held.empty());

  engine::FrameDemand demand = AfterAStep(rig);
  EXPECT_FALSE(demand.step);
  EXPECT_GT(demand.waitSeconds, 0.1);
  const unsigned long long picture = engine::PictureFingerprint(rig.world());
  rig.StepSeconds(6);  // past a spawn, a wobble and a pulse
  EXPECT_EQ(engine::PictureFingerprint(rig.world()), picture);
  EXPECT_EQ(MatchPlaces(rig), held) << "a match moved, or one started or ended, under the shade";

  rig.Press("quitDialogCancel");
  rig.StepSeconds(1);
  EXPECT_FALSE(rig.Shown("quitDialog"));
  EXPECT_TRUE(AfterAStep(rig).step);
  const auto after = MatchPlaces(rig);
  for (const auto& [match, place] : held) {
    ASSERT_TRUE(after.count(match));
    EXPECT_LT(after.at(match).y, place.y) << "a match stayed where the shade held it";
    EXPECT_EQ(after.at(match).x, place.x);
  }
}

}  // namespace
}  // namespace menus_test
