// The home screen: version bookkeeping and the update gift, the daily
// present across runs and clock changes, the sound switch, the services'
// screens, the store page, a save that fails, and the back key.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/application.h"
#include "menu_rig.h"
#include "menus/index_controller.h"
#include "progress/save_controller.h"

namespace menus_test {
namespace {

using menus::IndexController;
using progress::Player;

// Each test gets its own MenuRig, so it begins with a fresh data folder and a default player.
// rig.now stands still while frames are stepped, so the hooked clock moves only where a test
// changes it.
class Home : public testing::Test {
 protected:
  engine::Button* PresentButton() { return rig.Find("PresentButton")->GetComponent<engine::Button>(); }
  // The picture is reached by position, as the third child of SoundButton, so reordering the
  // button's children breaks this helper.
  std::string SoundSprite() { return rig.world().FindIncludingInactive("SoundButton")->transform.GetChild(2)->gameObject()->GetComponent<engine::Image>()->sprite; }

  MenuRig rig;
};

TEST_F(Home, AFirstStartGivesNoGiftAndRecordsTheVersion) {
  rig.Launch();
  EXPECT_FALSE(rig.Shown("thanksDialog"));
  const Player stored = rig.Stored();
  EXPECT_EQ(stored.stageVersion, engine::Application::Version());
  EXPECT_EQ(stored.curVersion, engine::Application::Version());
  // A new record holds ten hints, and the totals in the tests below count from there: 11 after one
  // present, 15 after the update gift.
  EXPECT_EQ(stored.hints, 10);
  EXPECT_TRUE(PresentButton()->interactable);
  EXPECT_EQ(rig.driver().TextOf("HintCount"), "Hints in stock:\u00a010");
}

TEST_F(Home, AnUpdateGivesFiveHintsOncePerVersion) {
  Player record;
  // Both versions are older than the running one. The start has to move curVersion on while
  // stageVersion keeps 0.0.1.
  record.stageVersion = record.curVersion = "0.0.1";
  rig.Store(record);
  rig.Launch();
  rig.StepSeconds(1);
  ASSERT_TRUE(rig.Shown("thanksDialog"));
  EXPECT_EQ(rig.driver().TextOf("Message"), "Here are 5\u00a0hints as a thank-you gift.");
  Player stored = rig.Stored();
  EXPECT_EQ(stored.hints, 15);
  EXPECT_EQ(stored.curVersion, engine::Application::Version());
  EXPECT_EQ(stored.stageVersion, "0.0.1");

  rig.Press("thanksDialogOk");
  // The gift is tried again in two ways, by loading the scene in the same run and by a new run
  // that reads the file. Either one paying again would make the total 20 instead of 15.
  rig.Reload();
  EXPECT_FALSE(rig.Shown("thanksDialog"));
  rig.Quit();
  rig.Launch();
  EXPECT_FALSE(rig.Shown("thanksDialog"));
  EXPECT_EQ(rig.Stored().hints, 15);
}

TEST_F(Home, TheDailyPresentGivesAHintAndStartsTheCountdown) {
  rig.Launch();
  rig.Press("PresentButton");
  EXPECT_FALSE(PresentButton()->interactable);
  // Stored reads the file anew, so these checks hold only if the press itself saved; no quit has
  // happened yet.
  const Player stored = rig.Stored();
  EXPECT_EQ(stored.hints, 11);
  EXPECT_EQ(stored.waitDelta, IndexController::kPresentWait);
  rig.StepSeconds(1);
  ASSERT_TRUE(rig.Shown("dairyPresentDialog"));
  EXPECT_EQ(rig.driver().TextOf("Title"), "Matchstick Puzzle");
  // The dialog's texts are taken by child index: 0 is the heading and 1 the message.
  EXPECT_EQ(rig.Find("dairyPresentDialog")->transform.GetChild(0)->gameObject()->GetComponent<engine::Text>()->text,
            "Daily bonus!");
  EXPECT_EQ(rig.Find("dairyPresentDialog")->transform.GetChild(1)->gameObject()->GetComponent<engine::Text>()->text,
            "One hint added. Hints in stock:\u00a011.");
  rig.Press("dairyPresentDialogOk");
  // A disabled button gives nothing; the countdown shows the time left.
  rig.Press("PresentButton");
  EXPECT_EQ(rig.Stored().hints, 11);
  rig.StepSeconds(2);
  const std::string shown = rig.driver().TextOf("txtDailyPresent");
  // Only the length of the countdown is checked, so the test does not depend on which second is
  // showing.
  EXPECT_EQ(shown.size(), 8u) << shown;
  EXPECT_NE(shown, "");
}

TEST_F(Home, ThePresentComesBackTwentyFourHoursLaterToTheSecond) {
  using std::chrono::seconds;
  rig.Launch();
  rig.Press("PresentButton");
  // Quitting before the clock moves stamps the exit time at the old moment, so the next start sees
  // the whole jump as time away.
  rig.Quit();
  rig.now += seconds(IndexController::kPresentWait - 1);
  rig.Launch();
  EXPECT_FALSE(PresentButton()->interactable);
  rig.Quit();
  // The last run left one second of the wait. kPresentWait - 1 and this second add up to exactly
  // kPresentWait, the first moment the button may be enabled.
  rig.now += seconds(1);
  rig.Launch();
  ASSERT_TRUE(PresentButton()->interactable);
  EXPECT_EQ(rig.driver().TextOf("txtDailyPresent"), "");
  rig.Press("PresentButton");
  EXPECT_EQ(rig.Stored().hints, 12);
}

TEST_F(Home, AClockSetBackGivesNoSecondPresent) {
  using std::chrono::hours;
  using std::chrono::seconds;
  rig.Launch();
  rig.Press("PresentButton");
  rig.Quit();
  // The next start now comes an hour before the stored exit time, so the time away is negative.
  rig.now -= hours(1);
  rig.Launch();
  EXPECT_FALSE(PresentButton()->interactable);
  rig.Quit();
  // The wait never grows past a whole day, so the hour set back is not owed
  // on top of it: the present comes a day after the clock went back.
  rig.now += seconds(IndexController::kPresentWait - 1);
  rig.Launch();
  EXPECT_FALSE(PresentButton()->interactable);
  // With the wait held to one day, kPresentWait - (kPresentWait - 1) leaves 1; with the hour added
  // on top it would be 3601. No quit comes before this read, so the start itself must have saved
  // the new wait.
  EXPECT_EQ(rig.Stored().waitDelta, 1);
}

TEST_F(Home, TheSoundButtonTogglesTheSwitchAndItsPicture) {
  rig.Launch();
  EXPECT_EQ(SoundSprite(), "speaker");
  rig.Press("SoundButton");
  EXPECT_EQ(SoundSprite(), "speaker_off");
  EXPECT_FALSE(rig.Stored().isSoundOn);
  rig.Press("SoundButton");
  EXPECT_EQ(SoundSprite(), "speaker");
  EXPECT_TRUE(rig.Stored().isSoundOn);
  // The switch is applied at the next start.
  rig.Press("SoundButton");
  rig.Quit();
  rig.Launch();
  EXPECT_EQ(SoundSprite(), "speaker_off");
}

TEST_F(Home, ASaveThatCannotBeWrittenTellsThePlayerAndKeepsTheOldFile) {
  rig.Launch();
  // The fault is set only after the start, so the save it hits is the one made by the press.
  rig.files->failAt = FailingFileSystem::Step::WriteHalf;
  rig.Press("PresentButton");
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_NE(engine::Application::ExitCode(), 0);
  ASSERT_FALSE(rig.messages.empty());
  // The list was checked for entries first because back() on an empty vector is undefined. Only
  // the two ends of the message are compared, leaving the part after "write " open.
  const std::string& told = rig.messages.back().second;
  EXPECT_TRUE(told.starts_with("Your progress could not be saved (write ") &&
              told.ends_with(": No space left on device). The game will close."))
      << told;
  rig.files->failAt = FailingFileSystem::Step::None;
  // Ten is the count from before the press: the failed write must leave the earlier record
  // readable.
  EXPECT_EQ(rig.Stored().hints, 10);
}

TEST_F(Home, TheServicesScreensOpenOverHomeAndTheBackKeyClosesThemFirst) {
  rig.Launch();
  rig.Press("RankingButton");
  EXPECT_TRUE(rig.Shown("LeaderboardScreen"));
  rig.Key("escape");
  rig.Step();
  EXPECT_FALSE(rig.Shown("LeaderboardScreen"));
  // One key press may close only one thing; if it also reached the home screen, the quit dialog
  // would be up.
  EXPECT_FALSE(rig.Shown("quitDialog"));
  rig.Press("AchievementsButton");
  EXPECT_TRUE(rig.Shown("AchievementsScreen"));
}

TEST_F(Home, TheStoreButtonOpensTheGamesStorePage) {
  std::string opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened = url; });
  rig.Launch();
  rig.Press("StoreButton");
  // The opener is process-wide and holds a reference to the local string, and the rig does not
  // reset it, so it is removed before the test ends.
  engine::Application::SetUrlOpener(nullptr);
  EXPECT_EQ(opened, "https://play.google.com/store/apps/details?id=com.quorvel.matchstick");
}

TEST_F(Home, TheBackKeyClosesTheTopDialogThenGoesBackOnePanelThenAsksToQuit) {
  rig.Launch();
  rig.Press("PlayButton");
  rig.Press(rig.ButtonUnder("LevelContent", 1));
  // Stage 20 is still locked for a new player, so pressing it puts a dialog over the two panels.
  // Each back key must then take off one layer: dialog, stage grid, level list.
  rig.Press(rig.ButtonUnder("StageContent", 20));
  ASSERT_TRUE(rig.Shown("stageLockDialog"));
  rig.Key("escape");
  EXPECT_FALSE(rig.Shown("stageLockDialog"));
  EXPECT_TRUE(rig.Shown("StagePanel"));
  rig.Key("escape");
  EXPECT_FALSE(rig.Shown("StagePanel"));
  EXPECT_TRUE(rig.Shown("LevelPanel"));
  rig.Key("escape");
  EXPECT_FALSE(rig.Shown("LevelPanel"));
  // Leaving the last panel must not ask to quit with the same key press; that takes one more.
  EXPECT_FALSE(rig.Shown("quitDialog"));
  rig.Key("escape");
  ASSERT_TRUE(rig.Shown("quitDialog"));
  EXPECT_EQ(rig.Find("quitDialog")->transform.GetChild(0)->gameObject()->GetComponent<engine::Text>()->text,
            "Quit the game?");
  // On the quit dialog the back key means no: it closes the dialog and requests no quit.
  rig.Key("escape");
  EXPECT_FALSE(rig.Shown("quitDialog"));
  EXPECT_FALSE(engine::Application::QuitRequested());
  rig.Key("escape");
  rig.StepSeconds(1);
  rig.Press("quitDialogOk");
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_EQ(engine::Application::ExitCode(), 0);
  // Quitting stamps the exit time and saves, as every quit does.
  rig.now += std::chrono::hours(2);
  rig.Quit();
  EXPECT_EQ(rig.Stored().exitTimeStr, progress::FormatDateTime(rig.now));
}

}  // namespace
}  // namespace menus_test
