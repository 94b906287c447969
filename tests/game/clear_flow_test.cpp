// The clear flow: stars, reports, the dialog chosen for a clear, deferred hints, the lucky
// dialog and a save that fails on the way.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/application.h"
#include "engine/log.h"
#include "game_screen_rig.h"
#include "progress/posix_save_file_system.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"
#include "sample_stages.h"
#include "progress/review_api_controller.h"
#include "engine/clipboard.h"
#include "progress/store_page.h"
#include "tests/support/url_store_page.h"
#include "tests/progress/failing_file_system.h"

namespace game_test {
namespace {

using game::GameController;
using progress::SaveController;

// Drives the game screen through stage clears and checks what each leaves in the player record,
// the reports, the dialogs and the save file. A test seeds stars in the shared static player
// record, launches a stage, then calls Clear, which records first and opens the dialog second,
// without playing the board. Because that record, the storage and the platform hooks are global, a
// test that runs several cases assigns a new Player before each, and one that installs a hook
// removes it before it ends.
class ClearFlow : public GameScreenTest {
 protected:
  // Open stage L-S with `cleared` other stages of its level already cleared (from stage 1 on,
  // skipping this one).
  void OpenWithCleared(int level, int stage, int cleared) {
    // Stops after `cleared` stages or at stage 50. For stage 3 with 2 cleared it marks stages 1
    // and 2; for stage 33 with 49 it marks the whole level except 33.
    for (int s = 1; s <= 50 && cleared > 0; ++s) {
      if (s == stage) continue;
      // Levels sit 100 entries apart though stages run to 50, so 2-20 is index 119. The value 1
      // means cleared; a stage never cleared reads -1.
      SaveController::player.stars[(level - 1) * 100 + s - 1] = 1;
      --cleared;
    }
    // Written before Launch so that the stage being opened has a puzzle to load. Every stage gets
    // the same puzzle, leaving the number and the record as the differences between cases.
    resources.Write(level, stage, board_test::SquaresMove());
    Launch(level, stage);
  }
  // Record the clear as the board's goal does, open its dialog as the end of the celebration
  // does, and let the dialogs drop in.
  void Clear() {
    controller->RecordClear();
    controller->OpenClearDialog();
    driver.StepSeconds(0.8);
  }
  // rfind with position 0 can match only at the start of the string, so this is a starts-with
  // test.
  bool Reported(const std::string& prefix) {
    return std::any_of(services->requests.begin(), services->requests.end(),
                       [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
  }
  int& Star(int level, int stage) { return SaveController::player.stars[(level - 1) * 100 + stage - 1]; }
  // A reference to the static record, so `player = progress::Player{}` overwrites the record the
  // game itself reads.
  progress::Player& player = SaveController::player;
};

TEST_F(ClearFlow, AFirstClearStoresTheStarSavesAndReportsTheTotals) {
  // A star in another level shows that the total spans levels: this one, 1-1, 1-2 and the new 1-3
  // make 4.
  Star(2, 1) = 1;
  OpenWithCleared(1, 3, 2);
  Clear();
  EXPECT_EQ(Star(1, 3), 1);
  EXPECT_EQ(GameController::allClear, 4);
  ASSERT_FALSE(services->requests.empty());
  const std::string& score = services->requests.back();
  EXPECT_EQ(score.rfind("score ", 0), 0u) << score;
  // The space before the 4 keeps a total such as 14 from passing.
  EXPECT_EQ(score.substr(score.size() - 2), " 4") << score;
  ASSERT_TRUE(Shown("ClearDialog"));
  const std::string title = Text("clearText");
  // The title can be any entry of clearTitle, so the test asks for membership and not for one
  // fixed text.
  EXPECT_NE(std::find(controller->clearTitle.begin(), controller->clearTitle.end(), title),
            controller->clearTitle.end());
  // The record on disk has the star.
  progress::SaveData::DiscardStore();
  // With the store discarded, the record is read again from the file; index 2 is stage 1-3.
  EXPECT_EQ(progress::SaveData::GetClass<progress::Player>("player", {}).stars[2], 1);
}

TEST_F(ClearFlow, AReplayChangesNoStarHintOrLeaderboard) {
  OpenWithCleared(1, 10, 0);
  // Set after OpenWithCleared, which skips the stage being opened, and before Clear, so the clear
  // counts as a replay.
  Star(1, 10) = 1;
  Clear();
  EXPECT_EQ(Star(1, 10), 1);
  EXPECT_EQ(player.hints, 10);
  EXPECT_FALSE(Reported("score "));
  EXPECT_TRUE(Shown("ClearDialog"));
  EXPECT_FALSE(Shown("HintDialog0"));
  // Replays still advance the counter that leads to the lucky dialog.
  EXPECT_EQ(player.clearCount, 1);
}

TEST_F(ClearFlow, AHintStagesFirstClearGivesTheHintAtOnceOverTheClearDialog) {
  OpenWithCleared(1, 10, 9);
  Clear();
  EXPECT_EQ(player.hints, 11);
  EXPECT_TRUE(Shown("ClearDialog"));
  ASSERT_TRUE(Shown("HintDialog0"));
  EXPECT_EQ(Text("hint_title0"), "You got a hint!");
  EXPECT_EQ(Text("hint_msg0"), "One hint added. Hints in stock: 11.");
  EXPECT_EQ(Text("hintSupplyCount2"), "11");
  EXPECT_EQ(Text("hintNum"), "11");
  Press("HintOkButton0");
  EXPECT_FALSE(Shown("HintDialog0"));
  EXPECT_TRUE(Shown("ClearDialog"));
}

// The end of a level is one dialog, the clear dialog, that says the level is complete and names
// the hint a hint stage gave with the clear; one press (Next) goes on. A reviewer or not, the same.
TEST_F(ClearFlow, TheEndOfALevelIsOneDialogThatSaysTheLevelTheHintAndTheClear) {
  struct Case {
    bool reviewer;
    int level, stage;
    int hintsAfter;
    const char* news;
  };
  // The hint column starts from the 10 of a new record: 1-50 and 2-20 add one, while 3-33
  // completes its level without a hint.
  const Case cases[] = {
      {false, 1, 50, 11, "You cleared every stage of Level 1! One hint added. Hints in stock: 11."},
      {true, 2, 20, 11, "You cleared every stage of Level 2! One hint added. Hints in stock: 11."},
      {false, 3, 33, 10, "You cleared every stage of Level 3!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.news);
    player = progress::Player{};
    player.isReview = c.reviewer;
    // 49 other stages are cleared, so this clear is the fiftieth and completes the level.
    OpenWithCleared(c.level, c.stage, 49);
    Clear();
    EXPECT_TRUE(GameController::levelCompleted);
    EXPECT_EQ(GameController::dialogDepth, 0);
    EXPECT_EQ(player.hints, c.hintsAfter);
    ASSERT_TRUE(Shown("ClearDialog"));
    EXPECT_EQ(Text("clearText"), "Level complete!");
    EXPECT_EQ(Text("clearNewsText"), c.news);
    EXPECT_EQ(Text("hintNum"), std::to_string(c.hintsAfter));
    for (const char* other : {"ReviewDialog", "HintDialog0", "LuckyDialog"}) EXPECT_FALSE(Shown(other)) << other;
    EXPECT_EQ(controller->dialogs->Top(), driver.Find("ClearDialog"));
  }
  // The next plain clear's dialog has its star and title back, and no news.
  player = progress::Player{};
  // Runs on after the level-complete cases so that a changed title, hidden star or news text left
  // over from them would show up here.
  OpenWithCleared(1, 4, 2);
  Clear();
  EXPECT_EQ(Text("clearNewsText"), "");
  EXPECT_TRUE(Shown("ClearStar"));
}

// The clear of 6-50 has no next stage: its dialog says so, or that every stage is cleared.
TEST_F(ClearFlow, TheLastStagesClearSaysThereIsNoNextStageOrThatEveryStageIsCleared) {
  struct Case {
    int levelsCleared;  // levels 1 to this all cleared before
    int clearedOfSix;   // stages of level 6 cleared before
    bool replay;
    const char* title;
    const char* news;
  };
  // The second case has 5 * 50 + 49 = 299 stars before the clear, which makes 300. The third
  // already has all 300, so it repeats the news but earns no hint. A null title leaves the title
  // unchecked.
  const Case cases[] = {
      {0, 10, false, nullptr, "This is the last stage. Next returns to the level list."},
      {5, 49, false, "Level complete!", "You have cleared every stage of every level! One hint added. Hints in stock: 11."},
      {5, 49, true, nullptr, "You have cleared every stage of every level!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.news);
    player = progress::Player{};
    for (int level = 1; level <= c.levelsCleared; ++level)
      for (int stage = 1; stage <= 50; ++stage) Star(level, stage) = 1;
    if (c.replay) Star(6, 50) = 1;
    OpenWithCleared(6, 50, c.clearedOfSix);
    Clear();
    ASSERT_TRUE(Shown("ClearDialog"));
    if (c.title) {
      EXPECT_EQ(Text("clearText"), c.title);
    }
    EXPECT_EQ(Text("clearNewsText"), c.news);
    EXPECT_FALSE(Shown("ClearStar"));
  }
}

// Share puts the share text on the clipboard and says so; where the system refuses it the
// game's page opens instead.
TEST_F(ClearFlow, ShareCopiesTheShareTextToTheClipboardAndSaysSo) {
  // Stands in for the system clipboard: it records accepted texts, and with `accepts` false it
  // keeps nothing and returns false, which is how a refusal reaches the game.
  struct RecordingClipboard : engine::Clipboard {
    bool accepts = true;
    std::vector<std::string> copied;
    std::string Text() override { return copied.empty() ? "" : copied.back(); }
    bool SetText(const std::string& text) override {
      if (accepts) copied.push_back(text);
      return accepts;
    }
  };
  auto clipboard = std::make_shared<RecordingClipboard>();
  engine::UseClipboard(clipboard);
  OpenWithCleared(1, 4, 2);
  Clear();
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  progress::UseStorePage(std::make_shared<test_support::UrlStorePage>());
  Press("ClearShareButton");
  const std::string page = progress::AppPageAddress();
  EXPECT_EQ(clipboard->copied, std::vector<std::string>{"I solved 1-4 of Matchstick Puzzle! " + page});
  EXPECT_EQ(Text("clearNewsText"), "The share text is on the clipboard: paste it anywhere.");
  EXPECT_TRUE(opened.empty());

  clipboard->accepts = false;
  Press("ClearShareButton");
  // Exactly one address: the accepted share opened nothing, the refused one opened the page once.
  EXPECT_EQ(opened, std::vector<std::string>{page});
  progress::UseStorePage(nullptr);
  // The opener captures the local `opened` by reference, so it must be removed before the test
  // returns.
  engine::Application::SetUrlOpener(nullptr);
  engine::UseClipboard(nullptr);
}

TEST_F(ClearFlow, StageSevenAsksForAReviewUntilThePlayerHasReviewed) {
  OpenWithCleared(1, 7, 3);
  Clear();
  ASSERT_TRUE(Shown("ReviewDialog"));
  EXPECT_EQ(DialogText("ReviewDialog", "Title"), "Enjoying the game?");
  EXPECT_EQ(DialogText("ReviewDialog", "Message1"), "You're doing great! Hints in stock: 10.");
  EXPECT_EQ(DialogText("ReviewDialog", "ReviewRequestButton"), "Write a review");
  std::string opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened = url; });
  // The review controller takes its own store page, separate from the one progress::UseStorePage
  // sets for sharing.
  progress::ReviewAPIController::UseStorePage(std::make_shared<test_support::UrlStorePage>());
  Press("ReviewRequestButton");
  progress::ReviewAPIController::UseStorePage(nullptr);
  engine::Application::SetUrlOpener(nullptr);
  EXPECT_NE(opened.find("play.google.com"), std::string::npos);
  EXPECT_TRUE(player.isReview);
  EXPECT_FALSE(Shown("ReviewDialog"));

  // The record is not reset here, so the isReview set by the button press carries into this clear.
  OpenWithCleared(1, 27, 0);
  Clear();
  EXPECT_FALSE(Shown("ReviewDialog"));
  EXPECT_TRUE(Shown("ClearDialog"));
}

TEST_F(ClearFlow, TheSixteenthClearShowsTheLuckyDialogAndStartsTheCountAgain) {
  OpenWithCleared(1, 3, 0);
  // Makes both clears replays, so no first-clear reward competes with the lucky dialog.
  Star(1, 3) = 1;
  // The first clear takes the count to 15 and shows nothing; the second is the sixteenth, which
  // shows the dialog and sets the count to 0.
  player.clearCount = 14;
  Clear();
  EXPECT_FALSE(Shown("LuckyDialog"));
  EXPECT_EQ(player.clearCount, 15);
  controller->ReadyNextStage();  // the same stage again
  Clear();
  ASSERT_TRUE(Shown("LuckyDialog"));
  EXPECT_TRUE(Shown("ClearDialog"));
  EXPECT_EQ(player.clearCount, 0);
  EXPECT_EQ(DialogText("LuckyDialog", "Title"), "Lucky!");
  EXPECT_EQ(DialogText("LuckyDialog", "LuckyHintButton"), "Get hints");
  // Its button opens the second get-hints dialog in its place.
  Press("LuckyHintButton");
  driver.StepSeconds(0.8);
  EXPECT_FALSE(Shown("LuckyDialog"));
  EXPECT_TRUE(Shown("HintSupplyDialog2"));
  EXPECT_NEAR(Alpha(board->shadow2), 0.9f, 1e-4);
}

TEST_F(ClearFlow, ASixteenthClearThatGivesAHintLeavesTheLuckyDialogForTheNextOrdinaryClear) {
  OpenWithCleared(1, 10, 9);
  player.clearCount = 15;
  Clear();
  EXPECT_TRUE(Shown("HintDialog0"));
  EXPECT_FALSE(Shown("LuckyDialog"));
  // The hint dialog took the lucky dialog's place, so the count goes on to 16 instead of returning
  // to 0 and the next clear still qualifies.
  EXPECT_EQ(player.clearCount, 16);
  Press("HintOkButton0");
  // 1-10 now has its star, so clearing it again gives no hint and the lucky dialog can appear.
  controller->ReadyNextStage();
  Clear();
  EXPECT_TRUE(Shown("LuckyDialog"));
}

TEST_F(ClearFlow, ASaveThatFailsDuringTheClearTellsThePlayerAndQuitsWithTheOldFileInPlace) {
  auto files = std::make_shared<FailingFileSystem>();
  progress::SaveData::UseFileSystem(files);
  // Drops the store already in memory so that the next one is built on the failing file system.
  progress::SaveData::DiscardStore();
  OpenWithCleared(1, 4, 0);
  std::string told;
  engine::Application::SetMessagePresenter([&](const std::string&, const std::string& text) { told = text; });
  engine::Log::SetQuiet(true);
  // Armed only once the stage is open: loading the Game scene also saves, and the failure has to
  // fall on the clear's own save.
  files->failAt = FailingFileSystem::Step::Replace;
  Clear();
  engine::Log::SetQuiet(false);
  engine::Application::SetMessagePresenter(nullptr);
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_EQ(engine::Application::ExitCode(), 1);
  // Only the two ends of the message are compared; the text between them is left open.
  EXPECT_TRUE(told.starts_with("Your progress could not be saved (rename ") &&
              told.ends_with(": Read-only file system). The game will close."))
      << told;

  files->failAt = FailingFileSystem::Step::None;
  // Puts the real file system back, both for the read below and for later tests, since the setting
  // is global.
  progress::SaveData::UseFileSystem(std::make_shared<progress::PosixSaveFileSystem>());
  progress::SaveData::DiscardStore();
  // Index 3 is stage 1-4. Its star was set in memory, but the replace failed, so the file still
  // holds -1.
  EXPECT_EQ(progress::SaveData::GetClass<progress::Player>("player", {}).stars[3], -1);
}

}  // namespace
}  // namespace game_test
