// The title animation: the falling matches at their three depths, and the
// daily-present countdown tick.
#include "presentation/title_animation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/sprite.h"
#include "menu_rig.h"
#include "menus/index_controller.h"
#include "progress/present_wait.h"
#include "progress/save_controller.h"

namespace menus_test {
namespace {

using presentation::TitleAnimation;
using menus::IndexController;
using progress::PresentWait;
using progress::SaveController;

TEST(Countdown, ShowsHoursMinutesAndSecondsWithHoursUnlimited) {
  const std::pair<int, const char*> cases[] = {
      {3661, "01:01:01"}, {90000, "25:00:00"}, {59, "00:00:59"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TitleAnimation::FormatCountdown(seconds), text) << seconds;
}

class TitleAnimationScene : public testing::Test {
 protected:
  engine::Button* Present() { return rig.Find("PresentButton")->GetComponent<engine::Button>(); }
  MenuRig rig;
};

TEST_F(TitleAnimationScene, EachTickShowsTheTimeLeftByTheClockUntilThePresentIsBack) {
  using std::chrono::seconds;
  const int kWait = IndexController::kPresentWait;
  rig.Launch();
  rig.Press("PresentButton");
  rig.now += seconds(1);
  rig.StepSeconds(1.0);
  EXPECT_EQ(PresentWait::SecondsLeft(), kWait - 1);
  EXPECT_EQ(rig.driver().TextOf("txtDailyPresent"), TitleAnimation::FormatCountdown(kWait - 1));
  // Half the wait passes by the clock in one tick: the tick shows it, whatever it counted.
  rig.now += seconds(kWait / 2);
  rig.StepSeconds(1.0);
  EXPECT_EQ(rig.driver().TextOf("txtDailyPresent"), TitleAnimation::FormatCountdown(kWait - 1 - kWait / 2));

  // The wait's moment comes: the button is enabled and the text cleared.
  rig.now += seconds(kWait - 1 - kWait / 2);
  rig.StepSeconds(1.0);
  EXPECT_EQ(PresentWait::SecondsLeft(), 0);
  EXPECT_TRUE(Present()->interactable);
  EXPECT_EQ(rig.driver().TextOf("txtDailyPresent"), "");
  // The countdown stops with the button enabled.
  rig.now += seconds(2);
  rig.StepSeconds(2.0);
  EXPECT_EQ(rig.driver().TextOf("txtDailyPresent"), "");
}

TEST_F(TitleAnimationScene, MatchesFallAtThreeDepthsAndLeaveAtTheBottom) {
  rig.Launch();
  rig.StepSeconds(17.0);
  const auto matches = rig.driver().FindWithTag(TitleAnimation::kMatchTag);
  EXPECT_GE(matches.size(), 9u);
  EXPECT_LE(matches.size(), 11u) << "one every 1.7 s";
  std::set<float> scales;
  for (engine::GameObject* m : matches) {
    const int d = m->GetComponent<engine::SpriteRenderer>()->sortingOrder - 1;
    ASSERT_TRUE(d >= 0 && d < 3);
    EXPECT_FLOAT_EQ(m->transform.localScale.x, TitleAnimation::kScale[d]);
    EXPECT_LE(m->transform.position().y, 5.0f);
    scales.insert(m->transform.localScale.x);
  }
  EXPECT_GE(scales.size(), 2u);
  // The fastest leave after 11 / 0.75 s; the slowest after 44 s: none stays.
  rig.StepSeconds(60.0);
  for (engine::GameObject* m : rig.driver().FindWithTag(TitleAnimation::kMatchTag))
    EXPECT_GT(m->transform.position().y, -6.0f);
  EXPECT_LE(rig.driver().FindWithTag(TitleAnimation::kMatchTag).size(), 30u);
}

}  // namespace
}  // namespace menus_test
