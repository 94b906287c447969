/*
 * Plays the real game screen headless and checks what the player would see and what the game
 * keeps. The fixture writes two stages, launches one of them, then alternates taps or keys with
 * simulated time, since banners, flights and fades take seconds to finish. Results are read back
 * from the header texts, the board's bits, the dialogs and the session held by the driver's world.
 * Stage numbers are 1-based where a stage is launched and 0-based in the session. Move count and
 * player record are static, so they outlive a single test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/core/position_key.h"
#include "board/drag_controller.h"
#include "engine/headless_driver.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "game/game_controller.h"
#include "engine/audio.h"
#include "game/launch.h"
#include "menus/level_controller.h"
#include "menus/stage_controller.h"
#include "progress/save_controller.h"
#include "sample_stages.h"
#include "stage_resources.h"

namespace game_test {
namespace {

constexpr double kOpening = 3.2;  // the banner lets touches through after 3.1 s

class GameScene : public testing::Test {
 protected:
  // Stages 1-1 and 1-2 are the ones with a resource here. The load failure test relies on 1-5
  // having none.
  GameScene() {
    resources.Write(1, 1, board_test::SquaresMove());
    resources.Write(1, 2, board_test::NumberDelete());
  }

  // Both pointers are looked up again on each launch, because they belong to the scene just built.
  // A test that launches twice must not keep the earlier values.
  void Launch(int level, int stage) {
    game::LaunchStage(driver.world(), level, stage);
    driver.Step(2);  // the frame that builds the scene, then the one that loads the stage
    board = driver.world().FindObjectOfType<board::DragController>();
    controller = driver.world().FindObjectOfType<game::GameController>();
  }

  // The map runs from position key to slot value, so the slot is found by searching the values.
  // FAIL leaves just this helper, and the calling test runs on without the tap.
  void TapSlot(int row, int bit) {
    const std::string value = board::FormatSlotValue(row, bit);
    for (const auto& [key, slot] : board->PositionBitMap) {
      if (slot != value) continue;
      const auto point = board::CreatePosition(key);
      // The key gives a point in the board's own coordinates. The world matrix carries it to where
      // the board really stands, which is what TapWorld expects.
      const engine::Vec3 at = board->transform().WorldMatrix().Apply({point->x, point->y, 0});
      driver.TapWorld(at.x, at.y);
      return;
    }
    FAIL() << "no slot " << value;
  }

  // The key is queued on the world's input and needs one frame to be handled, so callers can check
  // its effect right away.
  void PressKey(const std::string& key) {
    driver.world().input.PressKey(key);
    driver.Step();
  }

  std::string Text(const std::string& name) { return driver.TextOf(name); }
  game::PlaySession& Session() { return game::PlaySession::Of(driver.world()); }

  // Declared before the driver, so the stage resources exist when the driver's world is made and
  // are destroyed after it.
  StageResources resources;
  engine::HeadlessDriver driver;
  board::DragController* board = nullptr;
  game::GameController* controller = nullptr;
};

TEST_F(GameScene, TheHeaderShowsTheStageNumbersTitleAndHintCount) {
  Launch(1, 1);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Text("levelNo"), "1");
  EXPECT_EQ(Text("stageNo"), "1");
  // The number asked for stays on the line of the word before it.
  EXPECT_EQ(Text("stageTitle"), "Move\u00a01: make the number of squares\u00a02");
  EXPECT_EQ(Text("game_progress"), "Mission");
  EXPECT_EQ(Text("hintNum"), "10");
  EXPECT_EQ(game::GameController::moveCount, 0);
  EXPECT_EQ(controller->stageData->stage, 1);
}

TEST_F(GameScene, JapaneseTitlesPutTheCountFirst) {
  // The scope has to be open before Launch, because the title is put together while the stage
  // loads.
  LanguageScope japanese(engine::SystemLanguage::Japanese);
  Launch(1, 1);
  EXPECT_EQ(Text("stageTitle"), "1本動かして正方形を2個にしよう");
}

TEST_F(GameScene, ARefusalShowsTheLimitInTheHeaderForThreeSeconds) {
  Launch(1, 2);
  driver.StepSeconds(kOpening);
  // The stage allows one removal. This tap uses it up, so the next one at bit 43 is refused and
  // the move count stays at 1.
  TapSlot(0, 47);
  driver.StepSeconds(0.3);
  TapSlot(0, 43);
  EXPECT_EQ(Text("stageTitle"), "You can only remove\u00a01!");
  // The refusal is told by its plate and "!" badge too, not by the words alone.
  const engine::GameObject* plate = driver.world().FindIncludingInactive("RefusalPlate");
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(plate->activeInHierarchy());
  driver.StepSeconds(3.0);
  EXPECT_EQ(Text("stageTitle"), board->title);
  EXPECT_FALSE(plate->activeInHierarchy());
  EXPECT_EQ(game::GameController::moveCount, 1);
}

TEST_F(GameScene, SolvingPlaysTheGoalBannerTheCelebrationAndDropsTheClearPanelIn) {
  Launch(1, 1);
  driver.StepSeconds(kOpening);
  // Bit 59 is the match to lift and bit 57 the place to put it. Each tap adds to the move count,
  // which makes 2 for a single moved match.
  TapSlot(0, 59);
  driver.StepSeconds(0.3);
  TapSlot(0, 57);
  driver.StepSeconds(0.3);
  EXPECT_EQ(game::GameController::moveCount, 2);
  engine::GameObject* panel = driver.world().FindIncludingInactive("ClearDialog");
  EXPECT_FALSE(panel->activeSelf());
  // Goal banner 2.1 s, two squares and the pauses 1.8 s, the panel's drop 0.7 s.
  driver.StepSeconds(2.1 + 1.8 + 0.75);
  ASSERT_TRUE(panel->activeSelf());
  EXPECT_NEAR(panel->transform.position().y, 0, 1e-4);
  // The clear title may be any entry of the controller's list, so the test asks for membership and
  // not for one fixed text.
  EXPECT_TRUE(std::find(controller->clearTitle.begin(), controller->clearTitle.end(), Text("clearText")) !=
              controller->clearTitle.end());
  EXPECT_FLOAT_EQ(board->shadow->color.a, 0.9f);

  // Next: the screen fades out, the selection moves on and the same screen shows stage 1-2.
  driver.TapObject(driver.Find("ClearNextButton"));
  driver.StepSeconds(0.35);
  EXPECT_FALSE(panel->activeSelf());
  // The session counts from 0, so 1 here is the stage the header shows as "2".
  EXPECT_EQ(Session().stage, 1);
  EXPECT_EQ(Text("stageNo"), "2");
  EXPECT_EQ(game::GameController::moveCount, 0);
  EXPECT_EQ(controller->stageData->form, board::kFormSimpleDigit);
}

TEST_F(GameScene, AStageThatCannotBeLoadedSaysSoLightsNoMarkAndLeavesTheWaysOffWorking) {
  Launch(1, 1);
  driver.StepSeconds(kOpening);
  engine::Log::StartCapture();
  engine::Log::SetQuiet(true);
  // Index 4 is stage 5 of the level, for which the fixture wrote no resource.
  Session().stage = 4;
  controller->StageLoad(false);
  engine::Log::SetQuiet(false);
  // Asked while the capture is still running, before StopCapture ends it.
  EXPECT_TRUE(engine::Log::WasLogged("Cannot load stage 1-5: no stage resource \"stages/1_5\""));
  engine::Log::StopCapture();
  driver.Step();
  EXPECT_TRUE(controller->stageMissing());
  EXPECT_EQ(Text("stageTitle"), "This stage could not be loaded.");
  EXPECT_EQ(Text("stageNo"), "5");
  EXPECT_EQ(board->transform().childCount(), 0);
  for (int mark = 0; mark < 3; ++mark) EXPECT_FALSE(board->star_on[mark]->activeSelf()) << mark;
  EXPECT_FALSE(board->hintButton->interactable);
  EXPECT_FALSE(board->replayButton->interactable);
  // The pause dialog still opens, and its home button still leads away.
  PressKey("escape");
  driver.StepSeconds(0.8);
  ASSERT_TRUE(driver.world().FindIncludingInactive("PauseDialog")->activeSelf());
  driver.TapObject(driver.Find("PauseHomeButton"));
  driver.StepSeconds(0.8);
  EXPECT_EQ(driver.world().activeScene(), "Index");
}

TEST_F(GameScene, TheHKeyShowsAHintAndTheRKeyRetriesOnceTouchesReachTheBoard) {
  Launch(1, 2);
  // One second in, the opening still holds touches back, and the key must obey the same block as
  // the button it stands for.
  driver.StepSeconds(1.0);
  PressKey("h");  // the shade still covers the buttons
  EXPECT_FALSE(board->hintShowing);
  driver.StepSeconds(kOpening);

  TapSlot(0, 47);
  driver.StepSeconds(0.3);
  // A set bit is a match on the board. Removing the match at 47 clears its bit in row 0, and the
  // retry below must set it again.
  EXPECT_FALSE((board->State().curBits()[0] >> 47) & 1u);
  PressKey("r");
  driver.StepSeconds(0.3);
  EXPECT_TRUE((board->State().curBits()[0] >> 47) & 1u);

  PressKey("h");
  EXPECT_TRUE(board->hintShowing);
  EXPECT_FALSE(board->hintButton->interactable);
  driver.StepSeconds(1.6);
  // Once the hint has played out, the board's first row must equal the stage's stored answer.
  EXPECT_EQ(board->State().curBits()[0], board_test::NumberDelete().answer[0]);
}

TEST(LaunchStage, RefusesStagesOutsideTheSixLevelsOfFifty) {
  engine::HeadlessDriver driver;
  // Each pair lies one step beyond one end of a range: level 0 and 7, stage 0 and 51. The largest
  // valid pair, 6-50, is then stored as 5 and 49.
  for (auto [level, stage] : {std::pair{0, 1}, std::pair{7, 1}, std::pair{1, 0}, std::pair{1, 51}})
    EXPECT_THROW(game::LaunchStage(driver.world(), level, stage), std::invalid_argument) << level << "-" << stage;
  game::LaunchStage(driver.world(), 6, 50);
  EXPECT_EQ(game::PlaySession::Of(driver.world()).level, 5);
  EXPECT_EQ(game::PlaySession::Of(driver.world()).stage, 49);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(GameScene, AStoredSoundOffKeepsAGameStartedStraightOnAStageSilent) {
  // Set before Launch, with no home scene visited first, so the stage itself has to apply the
  // stored setting to its music.
  progress::SaveController::player.isSoundOn = false;
  Launch(1, 1);
  engine::GameObject* music = driver.world().Find("BGM");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->mute());
  // The record is static. Turning sound on again serves the second launch and also keeps the
  // silence from reaching later tests.
  progress::SaveController::player.isSoundOn = true;
  Launch(1, 2);
  EXPECT_FALSE(driver.world().Find("BGM")->GetComponent<engine::AudioSource>()->mute());
}

}  // namespace
}  // namespace game_test
