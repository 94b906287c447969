// The game screen's flow: hint badge, next across levels, tutorial, retry, back key, dialogs.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "engine/application.h"
#include "engine/physics.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/hint_badge.h"
#include "engine/clipboard.h"
#include "game_screen_rig.h"
#include "menus/level_controller.h"
#include "menus/stage_controller.h"
#include "progress/save_controller.h"
#include "sample_stages.h"
#include "stage_resources.h"

namespace game_test {
namespace {

using game::GameController;
using progress::SaveController;

TEST(HintBadge, WidthAndTextFollowTheCount) {
  struct Case {
    int hints;
    float width;
    const char* text;
  };
  // The cases sit on both sides of each change: 9 and 10, 99 and 100, 999 and 1000. From 1000 on,
  // the text stays "999+" and the width 100, however large the count.
  const Case cases[] = {{0, 40, "0"},     {9, 40, "9"},     {10, 55, "10"},      {99, 55, "99"},
                        {100, 75, "100"}, {999, 75, "999"}, {1000, 100, "999+"}, {123456, 100, "999+"}};
  for (const Case& c : cases) {
    EXPECT_EQ(game::HintBadgeWidth(c.hints), c.width) << c.hints;
    EXPECT_EQ(game::HintBadgeText(c.hints), c.text) << c.hints;
  }
}

// Uses the shared rig unchanged and writes no stages itself. Each test writes the ones it needs
// before launching, and a stage left unwritten is how a failed load is set up.
class ScreenFlow : public GameScreenTest {
 protected:
  // The digit chart among the children of a dialog, shown or not.
  engine::GameObject* DigitChartUnder(const std::string& dialog) {
    // Hidden dialogs are searched too. Null means either no such dialog or no chart in it, so a
    // test that expects null should first make sure the dialog is there.
    engine::GameObject* panel = driver.world().FindIncludingInactive(dialog);
    if (!panel) return nullptr;
    for (engine::Transform* child : panel->transform.children())
      if (child->gameObject()->name == "DigitChart") return child->gameObject();
    return nullptr;
  }
};

TEST_F(ScreenFlow, TheHeaderBadgeShowsThousandHintsAsTheWidestBadge) {
  resources.Write(1, 1, board_test::SquaresMove());
  SaveController::player.hints = 1000;
  Launch(1, 1);
  EXPECT_EQ(Text("hintNum"), "999+");
  // The width is given in logical pixels and drawn in world units, hence the factor. A count of
  // 1000 takes the widest step, 100.
  EXPECT_FLOAT_EQ(controller->hintImage->width, 100 * game::kUnitsPerLogicalPixel);
}

TEST_F(ScreenFlow, NextAfterStageFiftyOpensTheNextLevelOnTheSameScreen) {
  resources.Write(1, 50, board_test::SquaresMove());
  resources.Write(2, 1, board_test::NumberDelete());
  Launch(1, 50);
  // Next is called directly, without solving the stage, because what matters here is where it
  // leads from stage 50.
  controller->PushNext();
  driver.StepSeconds(0.35);  // dark: the screen is rebuilt for 2-1
  // Both numbers count from 0: level 1 and stage 0 are what the header shows as 2-1.
  EXPECT_EQ(Session().level, 1);
  EXPECT_EQ(Session().stage, 0);
  EXPECT_EQ(Text("levelNo"), "2");
  EXPECT_EQ(Text("stageNo"), "1");
  EXPECT_EQ(controller->stageData->form, board::kFormSimpleDigit);
  driver.StepSeconds(0.5);
  EXPECT_EQ(driver.world().activeScene(), "Game");
  // By now the fade has finished and removed its object. One left behind would mean the screen
  // change never ended.
  EXPECT_EQ(driver.world().FindIncludingInactive("~Fade"), nullptr);
}

TEST_F(ScreenFlow, NextAfterTheLastStageOfTheLastLevelLeavesForTheLevelList) {
  resources.Write(6, 50, board_test::SquaresMove());
  Launch(6, 50);
  // There is no level 7 to go on to, so Next has to leave the game screen.
  controller->PushNext();
  driver.StepSeconds(0.8);
  EXPECT_EQ(driver.world().activeScene(), "Index");
  // The home scene's start took the flag and opened the level list.
  EXPECT_FALSE(Session().openLevelList);
  EXPECT_TRUE(Shown("LevelPanel"));
  EXPECT_FALSE(Shown("StagePanel"));
  // The stage goes back to the first one while the level stays on the last, index 5.
  EXPECT_EQ(Session().stage, 0);
  EXPECT_EQ(Session().level, 5);
}

TEST_F(ScreenFlow, ALevelCompletedOnStageThirtyMakesNextLeaveForTheLevelList) {
  resources.Write(1, 30, board_test::SquaresMove());
  // The first level's stars are entries 0 to 49. Index 29 is stage 30, the one stage left without
  // a clear, so clearing it completes the level.
  for (int stage = 0; stage < 50; ++stage) SaveController::player.stars[stage] = stage == 29 ? -1 : 1;
  Launch(1, 30);
  // The clear is recorded before the dialog opens, as the dialog's title depends on whether this
  // clear completed the level.
  controller->RecordClear();
  controller->OpenClearDialog();
  EXPECT_TRUE(GameController::levelCompleted);
  driver.StepSeconds(0.8);
  ASSERT_TRUE(Shown("ClearDialog"));
  EXPECT_EQ(Text("clearText"), "Level complete!");
  controller->PushNext();
  driver.StepSeconds(0.8);
  EXPECT_EQ(driver.world().activeScene(), "Index");
  EXPECT_FALSE(Session().openLevelList);
  EXPECT_TRUE(Shown("LevelPanel"));
  // The flag is static, so leaving has to reset it. Otherwise the next clear would also count as
  // completing a level.
  EXPECT_FALSE(GameController::levelCompleted);
  EXPECT_EQ(Session().level, 0);
}

// The hand follows the board: after a wrong move that uses the count, no tap on the board can
// finish the figure, so it points at Undo; once the move is taken back it shows the taps again.
TEST_F(ScreenFlow, TheTutorialHandPointsAtUndoWhenTheFigureCannotBeFinished) {
  resources.Write(1, 1, board_test::SquaresMove());
  Launch(1, 1);
  driver.StepSeconds(kOpening);
  // Lifts a match other than the one at bit 59 that the usual solution moves. The figure can still
  // be finished from here, so the hand keeps to its normal captions.
  TapSlot(0, 62);
  driver.StepSeconds(0.6);
  driver.StepSeconds(1.5);
  EXPECT_EQ(Text("imgTutor1Text"), "Tap a match to lift it into the tray") << "a lift alone can still be placed right";
  TapSlot(1, 59);  // the wrong place: the one move is used
  driver.StepSeconds(0.6 + 1.5);
  ASSERT_TRUE(Shown("imgTutor1"));
  EXPECT_FALSE(Shown("imgTutor2"));
  EXPECT_EQ(Text("imgTutor1Text"), "This cannot be finished from here: tap Undo");
  // The hand is compared with the button's own position, so the check holds wherever the layout
  // puts Undo.
  const engine::Vec3 hand = driver.Find("imgTutor1")->transform.position();
  const engine::Vec3 undo = driver.Find("UndoButton")->transform.position();
  EXPECT_NEAR(hand.x, undo.x, 1e-4);
  EXPECT_NEAR(hand.y, undo.y, 1e-4);
  // Longer than the time the hands normally need to swap, so a hand still alternating would be
  // caught.
  driver.StepSeconds(1.5);
  EXPECT_TRUE(Shown("imgTutor1")) << "it stays on Undo, no blinking back to the slots";

  Press("UndoButton");
  driver.StepSeconds(0.6 + 1.5);
  EXPECT_EQ(Text("imgTutor1Text"), "Tap a match to lift it into the tray");
  // Adds the distances across and up. A sum above 0.1 shows that the hand has left the button,
  // whichever way it went.
  EXPECT_GT(std::abs(driver.Find("imgTutor1")->transform.position().x - undo.x) +
                std::abs(driver.Find("imgTutor1")->transform.position().y - undo.y),
            0.1f);
}

TEST_F(ScreenFlow, TheTutorialHandAlternatesOnTheFirstStageAndRetryDoesNotRestartIt) {
  resources.Write(1, 1, board_test::SquaresMove());
  Launch(1, 1);
  EXPECT_TRUE(GameController::tutorialOn);
  EXPECT_EQ(Text("imgTutor1Text"), "Tap a match to lift it into the tray");
  EXPECT_EQ(Text("imgTutor2Text"), "Then tap a faint slot to put it there");
  // The first hand is due at 2 + 1.2 = 3.2 s. At 3.1 s neither may show, at 3.3 s the first does,
  // and at 4.0 s the second has taken its place.
  driver.StepSeconds(3.1);  // 2 + 3 x 0.4 s after the load
  EXPECT_FALSE(Shown("imgTutor1"));
  EXPECT_FALSE(Shown("imgTutor2"));
  driver.StepSeconds(0.2);
  EXPECT_TRUE(Shown("imgTutor1"));
  EXPECT_FALSE(Shown("imgTutor2"));
  driver.StepSeconds(0.7);
  EXPECT_FALSE(Shown("imgTutor1"));
  EXPECT_TRUE(Shown("imgTutor2"));

  // Retry touches nothing around the board: routines, header, hints, start time.
  const std::string started = SaveController::player.startTimeStr;
  // Taken before the retry. A tutorial started a second time would run an extra routine and raise
  // this number.
  const int routines = driver.world().RoutineCount();
  // Lifts one match so that the retry has something to put back.
  TapSlot(0, 59);
  driver.StepSeconds(0.3);
  Press("RetryButton");
  EXPECT_EQ(driver.world().RoutineCount(), routines);
  driver.StepSeconds(0.5);
  EXPECT_EQ(SaveController::player.startTimeStr, started);
  EXPECT_EQ(SaveController::player.hints, 10);
  EXPECT_EQ(Text("stageNo"), "1");

  // The board is back at its start after the retry, so the usual two taps solve it. Solving is
  // what ends the tutorial and hides both hands.
  SolveSquaresMove();
  EXPECT_FALSE(GameController::tutorialOn);
  EXPECT_FALSE(Shown("imgTutor1"));
  EXPECT_FALSE(Shown("imgTutor2"));
}

// The names of the board's matches and slots that lie under a rectangle of the screen (sampled
// on a grid over it).
std::vector<std::string> BoardPartsUnder(const board::DragController& board, const engine::Rect& r) {
  std::vector<std::string> covered;
  for (const engine::Transform* child : board.transform().children()) {
    const auto* box = child->gameObject()->GetComponent<engine::BoxCollider2D>();
    // Children without a collider cannot be tapped, and switched-off ones are not on the board, so
    // neither counts as covered.
    if (!box || !child->gameObject()->activeSelf()) continue;
    bool under = false;
    // Tests 21 points across and 5 up, edges included, and stops at the first hit. With a
    // rectangle 4 wide, i = 5 gives cx - 2 + 1, a quarter of the way in. Captions are wide and
    // low, hence more points across.
    for (int i = 0; i <= 20 && !under; ++i)
      for (int j = 0; j <= 4 && !under; ++j)
        under = box->OverlapPoint({r.cx - r.w / 2 + r.w * i / 20, r.cy - r.h / 2 + r.h * j / 4, 0});
    if (under) covered.push_back(child->gameObject()->name);
  }
  return covered;
}

TEST_F(ScreenFlow, NoTutorialCaptionCoversAMatchOrSlotOfTheBoard) {
  // The spare match and the tray place lie in the tray, under the board's bottom row.
  const std::pair<const char*, board::Stage> cases[] = {{"add", board_test::DigitsAdd()},
                                                        {"delete", board_test::SquaresDelete()},
                                                        {"move", board_test::SquaresMove()}};
  // Each round overwrites stage 1-1 and launches it again, which also points the board member at
  // the new scene's board.
  for (const auto& [name, stage] : cases) {
    SCOPED_TRACE(name);
    resources.Write(1, 1, stage);
    Launch(1, 1);
    for (const char* plateName : {"imgTutor1Plate", "imgTutor2Plate"}) {
      // Searched among hidden objects as well, because the hands and their captions do not show
      // until some seconds after the load.
      engine::GameObject* plate = driver.world().FindIncludingInactive(plateName);
      ASSERT_NE(plate, nullptr);
      // Compared with an empty list instead of testing for emptiness, so a failure prints the
      // names of the covered parts.
      EXPECT_EQ(BoardPartsUnder(*board, plate->GetComponent<engine::Image>()->WorldRect()),
                std::vector<std::string>{})
          << plateName;
    }
  }
}

TEST_F(ScreenFlow, TheDigitNoteCoversNoMatchOrSlotOfAnEquationOrNumber) {
  const std::pair<const char*, board::Stage> cases[] = {{"equation add", board_test::DigitsAdd()},
                                                        {"equation delete", board_test::DigitsDelete()},
                                                        {"equation move", board_test::DigitsMove()},
                                                        {"number", board_test::NumberMove()}};
  for (const auto& [name, stage] : cases) {
    SCOPED_TRACE(name);
    resources.Write(1, 2, stage);
    Launch(1, 2);
    // Makes sure the note is really on screen, as a hidden one could not cover anything and would
    // prove nothing.
    ASSERT_TRUE(Shown("gamerule_notebox"));
    engine::GameObject* note = driver.world().Find("gamerule_notebox");
    EXPECT_EQ(BoardPartsUnder(*board, note->GetComponent<engine::Image>()->WorldRect()), std::vector<std::string>{});
  }
}

TEST_F(ScreenFlow, TheBackKeyOpensPauseAndThenClosesOnlyTheTopDialog) {
  resources.Write(1, 2, board_test::NumberDelete());
  Launch(1, 2);
  driver.StepSeconds(kOpening);
  PressKey("escape");
  driver.StepSeconds(0.8);
  ASSERT_TRUE(Shown("PauseDialog"));
  EXPECT_EQ(Text("gamepause_title"), "Paused");
  // The shadow behind the dialogs darkens to 0.9 and the panel comes to rest at height 0. Both
  // need the wait above to finish.
  EXPECT_NEAR(Alpha(board->shadow), 0.9f, 1e-4);
  EXPECT_NEAR(driver.Find("PauseDialog")->transform.position().y, 0, 1e-4);

  controller->ShowHintSupplyDialog2();  // a second dialog over the pause dialog
  driver.StepSeconds(0.8);
  // With two dialogs open, one press must close the upper one and leave the lower one standing.
  PressKey("escape");
  EXPECT_FALSE(Shown("HintSupplyDialog2"));
  EXPECT_TRUE(Shown("PauseDialog"));
  PressKey("escape");
  EXPECT_FALSE(Shown("PauseDialog"));
  // Time for the shadow to fade out. After it, nothing may be left between the player and the
  // board.
  driver.StepSeconds(0.6);
  EXPECT_NEAR(Alpha(board->shadow), 0, 1e-4);

  // The board takes touches again, and the key opens the pause dialog again.
  TapSlot(0, 47);
  driver.StepSeconds(0.3);
  // The bit is cleared only if the tap got through to the board, so this also shows that closing
  // the dialogs gave touches back.
  EXPECT_FALSE((board->State().curBits()[0] >> 47) & 1u);
  PressKey("escape");
  EXPECT_TRUE(Shown("PauseDialog"));
}

TEST_F(ScreenFlow, ThePauseDialogLeadsHomeAndToTheStageSelect) {
  resources.Write(1, 2, board_test::NumberDelete());
  Launch(1, 2);
  driver.StepSeconds(kOpening);
  Press("PauseButton");
  driver.StepSeconds(0.8);
  Press("PauseStageSelectButton");
  driver.StepSeconds(0.8);
  EXPECT_EQ(driver.world().activeScene(), "Index");
  // The home scene's start took the flag and opened the stage grid of level 1.
  EXPECT_FALSE(Session().openStageGrid);
  EXPECT_TRUE(Shown("StagePanel"));
  EXPECT_EQ(driver.TextOf("levelTxt"), "1");

  // The first half ended in the home scene, so the game screen is built anew and its pointers are
  // looked up again.
  Launch(1, 2);
  driver.StepSeconds(kOpening);
  Press("PauseButton");
  driver.StepSeconds(0.8);
  Press("PauseHomeButton");
  driver.StepSeconds(0.8);
  EXPECT_EQ(driver.world().activeScene(), "Index");
  // Home leaves both flags unset, so neither the level list nor the stage grid opens on arrival.
  EXPECT_FALSE(Session().openStageGrid);
  EXPECT_FALSE(Session().openLevelList);
  EXPECT_FALSE(Shown("StagePanel"));
  EXPECT_FALSE(Shown("LevelPanel"));
}

TEST_F(ScreenFlow, ClosingAHiddenDialogWithTheSecondLayersOperationsDoesNothing) {
  resources.Write(1, 2, board_test::NumberDelete());
  Launch(1, 2);
  // Set by hand to stand for one open dialog. If closing a hidden dialog lowered the depth, it
  // would show as 0 here.
  GameController::dialogDepth = 1;
  controller->CloseDialog2(controller->reviewDialog);
  controller->CloseDialog4(controller->luckyDialog);
  driver.Step();
  EXPECT_EQ(GameController::dialogDepth, 1);
  // Still the 10 hints of a new player: closing the hidden lucky dialog must not hand out any.
  EXPECT_EQ(SaveController::player.hints, 10);
  EXPECT_FALSE(Shown("HintDialog0"));
  // The depth is static and was forced above, so it is put back by hand.
  GameController::dialogDepth = 0;
}

TEST_F(ScreenFlow, TheRuleDialogExplainsTheStageInThePlayersLanguage) {
  resources.Write(1, 1, board_test::SquaresMove());
  Launch(1, 1);
  driver.StepSeconds(kOpening);
  Press("RuleButton");
  driver.StepSeconds(0.8);
  // Has to hold before the chart check below, since a missing dialog would give null there as
  // well.
  ASSERT_TRUE(Shown("RuleDialog2"));
  // The texts are compared with plain spaces, because the rig's Text turns no-break spaces into
  // them.
  EXPECT_EQ(Text("gamerule2_msg1"), "Puzzle type: squares");
  EXPECT_EQ(Text("gamerule2_msg2"), "Goal: the number of squares is 2.");
  EXPECT_EQ(Text("gamerule2_msg3"), "Move 1, no more and no less.");
  // A squares stage has no digits to explain.
  EXPECT_EQ(DigitChartUnder("RuleDialog2"), nullptr);
  Press("Rule2CloseButton");
  EXPECT_FALSE(Shown("RuleDialog2"));
}

// The lowest and highest world y of every picture and text under t.
void VerticalSpan(const engine::Transform& t, float& low, float& high) {
  if (const auto* graphic = t.gameObject()->GetComponent<engine::Graphic>()) {
    // The box as if unturned: a match lying across is counted as tall as it is long.
    const engine::Rect r = graphic->WorldRect();
    // Half of the longer side. A match 1.0 by 0.2 counts as reaching 0.5 up and down, whichever
    // way it lies, so the span may come out too large but not too small.
    const float half = std::max(r.w, r.h) / 2;
    low = std::min(low, r.cy - half);
    high = std::max(high, r.cy + half);
  }
  // Goes down through all descendants, shown or not, and widens the same two values.
  for (const engine::Transform* child : t.children()) VerticalSpan(*child, low, high);
}

TEST_F(ScreenFlow, TheRuleDialogOfEveryDigitStageShowsTheDigitChartBetweenItsNoteAndItsButton) {
  // One equation and one number, the two kinds of digit stage.
  resources.Write(1, 1, board_test::DigitsMove());
  resources.Write(1, 2, board_test::NumberMove());
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    Launch(1, stage);
    driver.StepSeconds(kOpening);
    Press("RuleButton");
    driver.StepSeconds(0.8);
    ASSERT_TRUE(Shown("RuleDialog"));
    engine::GameObject* chart = DigitChartUnder("RuleDialog");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->activeInHierarchy());
    EXPECT_EQ(chart->transform.children().size(), 14u);
    // Starts inside out, so the first box visited replaces both values.
    float low = 1e9f, high = -1e9f;
    VerticalSpan(chart->transform, low, high);
    const engine::Rect note = driver.Find("RuleNote")->GetComponent<engine::Graphic>()->WorldRect();
    const engine::Rect close = driver.Find("RuleCloseButton")->GetComponent<engine::Graphic>()->WorldRect();
    const engine::Rect panel = driver.Find("RuleDialog")->GetComponent<engine::Graphic>()->WorldRect();
    // Height grows upwards: the chart's top has to stay below the note's lower edge, and its
    // bottom above the button's upper edge.
    EXPECT_LT(high, note.cy - note.h / 2) << "the chart runs into the note";
    EXPECT_GT(low, close.cy + close.h / 2) << "the chart runs into the close button";
    // The whole panel on the 540 x 960 screen (10 units tall).
    EXPECT_LE(panel.cy + panel.h / 2, 5.0f);
    // The screen's middle is at 0, so its 10 units reach from -5 to 5.
    EXPECT_GE(panel.cy - panel.h / 2, -5.0f);
    Press("RuleCloseButton");
    EXPECT_FALSE(Shown("RuleDialog"));
  }
}

TEST_F(ScreenFlow, ANextStageThatCannotBeLoadedFadesBackInOnAScreenThatSaysSo) {
  // Stage 1-2 is left unwritten on purpose, so Next after solving this one runs into a load that
  // fails.
  resources.Write(1, 1, board_test::SquaresMove());
  Launch(1, 1);
  driver.StepSeconds(kOpening);
  SolveSquaresMove();
  driver.StepSeconds(kSolvedToClearDialog);
  ASSERT_TRUE(Shown("ClearDialog"));
  Press("ClearNextButton");
  // Long enough for the fade to dark, the failed load and the fade back in. A failure must not
  // leave the screen dark.
  driver.StepSeconds(0.9);
  EXPECT_EQ(driver.world().FindIncludingInactive("~Fade"), nullptr);
  EXPECT_FALSE(Shown("ClearDialog"));
  EXPECT_EQ(Text("stageTitle"), "This stage could not be loaded.");
  EXPECT_NEAR(Alpha(board->shadow), 0, 1e-4);
  // The steps the board still keeps are the last stage's: the undo button takes none back.
  EXPECT_FALSE(controller->undoButton->interactable);
  // The key is tried besides the button, as it is a second way to undo. It must not bring back
  // matches of the stage before.
  PressKey("ctrl+z");
  driver.Step();
  EXPECT_TRUE(board->transform().children().empty());
  EXPECT_EQ(Text("stageTitle"), "This stage could not be loaded.");
  // The pause button has to keep working, since it is the player's way off a screen with no stage.
  Press("PauseButton");
  driver.StepSeconds(0.8);
  EXPECT_TRUE(Shown("PauseDialog"));
}

TEST_F(ScreenFlow, AFirstStageThatCannotBeLoadedSaysSoInThePlayersLanguageWithNoMarkLit) {
  LanguageScope japanese(engine::SystemLanguage::Japanese);
  // No stage has been written at all here, so the very first load fails, with no earlier stage's
  // header or marks to fall back on.
  Launch(3, 7);
  EXPECT_TRUE(controller->stageMissing());
  EXPECT_EQ(Text("stageTitle"), "このステージを読み込めませんでした。");
  for (int mark = 0; mark < 3; ++mark) {
    EXPECT_FALSE(board->star_on[mark]->activeSelf()) << mark;
    // Each mark is a pair of objects. Checking both shows that the unlit one is visible, not just
    // that the lit one is gone.
    EXPECT_TRUE(board->star_off[mark]->activeSelf()) << mark;
  }
  EXPECT_FALSE(GameController::tutorialOn);
  Press("PauseButton");
  driver.StepSeconds(0.8);
  Press("PauseStageSelectButton");
  driver.StepSeconds(0.8);
  EXPECT_EQ(driver.world().activeScene(), "Index");
}

// Share copies its text to the clipboard (see ClearFlow); a system that refuses it gets the
// store page of the game instead.
TEST_F(ScreenFlow, ShareOpensTheStorePageOfTheGameWhenTheClipboardRefuses) {
  // Stands for a system that will not let the game write to the clipboard: it reports failure and
  // stores nothing.
  struct RefusingClipboard : engine::Clipboard {
    std::string Text() override { return ""; }
    bool SetText(const std::string&) override { return false; }
  };
  // The clipboard is set for the whole process, so it is handed back with null further down,
  // before the checks.
  engine::UseClipboard(std::make_shared<RefusingClipboard>());
  resources.Write(1, 1, board_test::SquaresMove());
  Launch(1, 1);
  std::string opened;
  // Catches the address instead of opening a browser. The lambda refers to a local variable, so it
  // has to be removed before the test returns.
  engine::Application::SetUrlOpener([&](const std::string& url) { opened = url; });
  controller->PushShare();
  engine::Application::SetUrlOpener(nullptr);
  engine::UseClipboard(nullptr);
  EXPECT_EQ(opened, "https://play.google.com/store/apps/details?id=com.quorvel.matchstick");
}

}  // namespace
}  // namespace game_test
