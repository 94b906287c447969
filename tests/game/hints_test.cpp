// Hints on the game screen: spending them, the get-hints dialog, and videos for hints.
#include <gtest/gtest.h>

#include "game/hint_badge.h"
#include "game/hint_controller.h"
#include "game_screen_rig.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"
#include "sample_stages.h"

namespace game_test {
namespace {

using progress::SaveController;

class Hints : public GameScreenTest {
 protected:
  // Adds stage 1-3, which most of these tests play. The stages for 1-4 and 1-5 are written by the
  // test that needs them.
  Hints() { resources.Write(1, 3, board_test::SquaresAdd()); }
};

TEST_F(Hints, TheLastHintPlaysAndThenTheButtonOffersMore) {
  // Set before Launch so that the header badge is built from this count.
  SaveController::player.hints = 1;
  Launch(1, 3);
  driver.StepSeconds(kOpening);
  Press("HintButton");
  EXPECT_TRUE(board->hintShowing);
  EXPECT_EQ(SaveController::player.hints, 0);
  EXPECT_EQ(Text("hintNum"), "0");
  EXPECT_FLOAT_EQ(controller->hintImage->width, 40 * game::kUnitsPerLogicalPixel);
  // The count is read back through the save data, not from the static player. A fresh record has
  // 10 hints, so a 0 here cannot come from the fallback value.
  progress::SaveData::DiscardStore();
  EXPECT_EQ(progress::SaveData::GetClass<progress::Player>("player", {}).hints, 0);

  driver.StepSeconds(2.0);
  ASSERT_TRUE(board->hintButton->interactable);
  // Kept to show that a press with no hints left opens the dialog and leaves every match where it
  // was.
  const auto before = board->State().curBits();
  Press("HintButton");
  driver.StepSeconds(0.8);
  EXPECT_FALSE(board->hintShowing);
  EXPECT_EQ(board->State().curBits(), before);
  ASSERT_TRUE(Shown("HintSupplyDialog"));
  EXPECT_EQ(Text("hintSupplyCount"), "0");
  EXPECT_EQ(SaveController::player.hints, 0);
}

// Where no hint can be given, none is spent: a stage the game does not play, and one whose
// stored answer is not its count of steps away.
TEST_F(Hints, NoHintIsSpentWhereNoneCanBeGiven) {
  board::Stage unreachable = board_test::SquaresAdd();
  // With the answer equal to the start, the answer is zero steps away, which does not fit the
  // count the stage asks for.
  unreachable.answer = unreachable.initial;
  board::Stage formFive = board_test::SquaresAdd();
  formFive.form = 5;
  resources.Write(1, 4, unreachable);
  resources.Write(1, 5, formFive);
  for (const int stage : {4, 5}) {
    SaveController::player.hints = 3;
    Launch(1, stage);
    driver.StepSeconds(kOpening);
    for (int press = 0; press < 3; ++press) {
      // Called directly, so the check does not depend on whether the button accepts a press. Three
      // tries show that repeating it costs nothing either.
      controller->PushHint();
      driver.StepSeconds(2.0);
    }
    EXPECT_FALSE(board->hintShowing) << stage;
    EXPECT_EQ(SaveController::player.hints, 3) << stage;
    EXPECT_EQ(Text("hintNum"), "3") << stage;
  }
}

TEST_F(Hints, WithoutAVideoToShowTheGetHintsDialogSaysSoAndStaysUsable) {
  SaveController::player.hints = 0;
  Launch(1, 3);
  driver.StepSeconds(kOpening);
  Press("HintButton");
  driver.StepSeconds(0.8);
  // Without an ad object there is no video to play, so the movie button has to answer with the
  // status message.
  controller->admob = nullptr;
  Press("btnMovie");
  EXPECT_EQ(Text("hintSupplyStatus"), "No video is available right now. Please try again later.");
  EXPECT_EQ(SaveController::player.hints, 0);
  Press("HintSupplyCloseButton");
  EXPECT_FALSE(Shown("HintSupplyDialog"));
}

TEST_F(Hints, TheNoVideoMessageIsInJapaneseOnAJapaneseScreen) {
  LanguageScope japanese(engine::SystemLanguage::Japanese);
  SaveController::player.hints = 0;
  Launch(1, 3);
  driver.StepSeconds(kOpening);
  // Removed before the dialog opens here, while the English test removes it afterwards. Both
  // orders must lead to the message.
  controller->admob = nullptr;
  Press("HintButton");
  driver.StepSeconds(0.8);
  Press("btnMovie");
  EXPECT_EQ(Text("hintSupplyStatus"), "いまは見られる動画がありません。しばらくしてからもう一度お試しください。");
  EXPECT_EQ(Text("HintSupplyTitle"), "ヒントがありません");
}

TEST_F(Hints, TheHintPanelWithoutAVideoShowsItsHintAtOnceAndStageLoadFreesItsButton) {
  Launch(1, 3);
  driver.StepSeconds(kOpening);
  game::HintController* panel = controller->hintCont;
  ASSERT_NE(panel, nullptr);
  panel->admob = nullptr;
  panel->PushHintButton();
  EXPECT_FALSE(Shown("MovieDialog"));
  // The button stays locked after the hint has been shown, and loading the stage is what frees it
  // again.
  EXPECT_FALSE(panel->hintButton->interactable);
  driver.StepSeconds(2.1);
  controller->StageLoad();
  EXPECT_TRUE(panel->hintButton->interactable);
}

}  // namespace
}  // namespace game_test
