// The home screen's rewarded video on our local ad service: one hint per
// video watched to its reward, none for one closed early, and a plain note
// when no video can be had.
#include <gtest/gtest.h>

#include "menu_rig.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/local_ad_service.h"
#include "progress/save_controller.h"

namespace menus_test {
namespace {

using services::AdFill;
using services::AdOverlay;
using services::LocalAdService;

// The ad service is shared by the whole process, so the fixture copies its settings at the start
// and puts them back at the end. Otherwise a fill chosen here would carry over into later tests.
class HomeVideo : public testing::Test {
 protected:
  HomeVideo() : saved_(LocalAdService::Shared().settings()) {}
  ~HomeVideo() override { LocalAdService::Shared().Configure(saved_); }

  void LaunchWith(AdFill fill) {
    // The settings go in before the launch because the first video is loaded during the start.
    LocalAdService::Shared().Configure({fill, 0.5, 3});
    rig.Launch();
    rig.StepSeconds(2);  // the SDK starts and the video loads
  }
  bool VideoShown() { return rig.Find(AdOverlay::kVideoName) != nullptr; }

  MenuRig rig;

 private:
  services::LocalAdSettings saved_;
};

TEST_F(HomeVideo, EachVideoWatchedToItsRewardGivesOneHintAndOneClosedEarlyNone) {
  LaunchWith(AdFill::Ok);
  rig.Press("MovieButton");
  // One second is too short to earn the reward, while the four seconds in the loop below are
  // enough.
  rig.StepSeconds(1);
  ASSERT_TRUE(VideoShown());
  rig.Press(AdOverlay::kCloseButtonName);
  rig.StepSeconds(2);
  EXPECT_FALSE(VideoShown());
  EXPECT_EQ(rig.Stored().hints, 10);
  EXPECT_FALSE(rig.Shown("hintDialog"));
  // The press that earned nothing says why.
  ASSERT_TRUE(rig.Shown("movieDialog"));
  EXPECT_EQ(rig.Find("movieDialog")->transform.GetChild(1)->gameObject()->GetComponent<engine::Text>()->text,
            "Watch to the end to earn a hint.");
  rig.Press("movieDialogOk");
  rig.StepSeconds(1);
  EXPECT_FALSE(rig.Shown("movieDialog"));

  for (int video = 1; video <= 2; ++video) {
    rig.Press("MovieButton");
    rig.StepSeconds(4);
    // The hint is read from the file while the video is still open, so it must be saved when the
    // reward is earned and not when the video is closed.
    EXPECT_EQ(rig.Stored().hints, 10 + video);
    rig.Press(AdOverlay::kCloseButtonName);
    rig.StepSeconds(2);
    ASSERT_TRUE(rig.Shown("hintDialog"));
    EXPECT_EQ(rig.driver().TextOf("hintCount"), std::to_string(10 + video));
    rig.Press("hintDialogOk");
    rig.StepSeconds(1);
    EXPECT_FALSE(rig.Shown("hintDialog"));
  }
  EXPECT_EQ(rig.Stored().hints, 12);
}

TEST_F(HomeVideo, NoVideoToShowSaysSoAndTheButtonStaysUsable) {
  for (AdFill fill : {AdFill::NoFill, AdFill::Error}) {
    // Each fill gets its own rig and so a fresh record. It takes over the process-wide clock and
    // file system, and its destructor clears them, so the fixture's own rig must stay unused here.
    MenuRig run;
    LocalAdService::Shared().Configure({fill, 0.5, 3});
    run.Launch();
    run.StepSeconds(2);
    // The second press shows that a failed first one left the button and the dialog working.
    for (int press = 0; press < 2; ++press) {
      run.Press("MovieButton");
      run.StepSeconds(1);
      ASSERT_TRUE(run.Shown("movieDialog"));
      EXPECT_EQ(run.Find("movieDialog")->transform.GetChild(1)->gameObject()->GetComponent<engine::Text>()->text,
                "No video is ready to play. Please try again in a little while.");
      EXPECT_FALSE(run.Find(AdOverlay::kVideoName));
      run.Press("movieDialogOk");
      run.StepSeconds(1);
      EXPECT_TRUE(run.Find("MovieButton")->GetComponent<engine::Button>()->interactable);
    }
    EXPECT_EQ(run.Stored().hints, 10);
  }
}

}  // namespace
}  // namespace menus_test
