// The undo button of the game screen and its keys, Ctrl+Z and Backspace: they take back the
// player's last lift or place as the board does, and only when a finger could press the button.
#include <gtest/gtest.h>

#include <string>

#include "board/drag_controller.h"
#include "engine/audio.h"
#include "engine/keyboard_focus.h"
#include "game_screen_rig.h"
#include "sample_stages.h"

namespace game_test {
namespace {

constexpr double kFlight = 0.6;  // a lift or a place has landed by then

// A one-match move stage whose wrong move (0:62 onto 1:59) uses the count and leaves the
// header saying what is wrong.
class UndoOnTheScreen : public GameScreenTest {
 protected:
  UndoOnTheScreen() { resources.Write(1, 1, board_test::SquaresMove()); }

  void Open() {
    Launch(1, 1);
    driver.StepSeconds(kOpening);
    undo = driver.Find("UndoButton");
    ASSERT_NE(undo, nullptr);
  }

  // What the player sees of the board, the tray, the marks and the header, and the counters.
  std::string State() {
    std::string out;
    for (engine::Transform* child : board->transform().children()) {
      engine::GameObject* go = child->gameObject();
      if (!driver.world().IsAlive(go)) continue;
      out += go->name + " " + go->tag + (go->activeSelf() ? " on " : " off ") +
             board::DragController::GetPositionBitMapKey(*child) + " " +
             std::to_string(static_cast<int>(child->localRotation)) + "\n";
    }
    out += "bits";
    for (std::uint64_t row : board->State().curBits()) out += " " + std::to_string(row);
    out += "\ntray ";
    for (std::size_t k = 0; k < board->matchStock.size(); ++k)
      out += std::string(board->matchStock[k]->activeSelf() ? "S" : "-") +
             (board->matchStockShadow[k]->activeSelf() ? "o" : "-");
    out += "\ncounters " + std::to_string(board->State().matchCounter()) + " " + std::to_string(board->State().movingMatchCounter());
    out += "\nmarks";
    for (int i = 0; i < 3; ++i)
      out += std::string(" ") + (board->star_on[i]->activeSelf() ? "*" : "") +
             (board->star_off[i]->activeSelf() ? "o" : "") + (board->check_on[i]->activeSelf() ? "v" : "") +
             (board->check2_on[i]->activeSelf() ? "_" : "");
    out += "\nheader " + Text("stageTitle") + (Shown("RefusalPlate") ? " (refusal)" : "");
    return out;
  }

  int Played(const std::string& clip) {
    auto* device = dynamic_cast<engine::RecordingAudioDevice*>(&driver.world().audio());
    int count = 0;
    for (const auto& event : device->history())
      if (event.what == "play" && event.clip == clip) ++count;
    return count;
  }

  float MarkAlpha() { return controller->undoMarks.front()->color.a; }

  engine::GameObject* undo = nullptr;
};

TEST_F(UndoOnTheScreen, EveryWayOfPressingItTakesBackAPlaceAndThenALiftExactly) {
  // The button pressed by a finger, by its keys, and by the focus ring with Enter.
  for (const std::string way : {"button", "ctrl+z", "backspace", "ring"}) {
    SCOPED_TRACE(way);
    Open();
    auto pressUndo = [&] {
      if (way == "button") {
        Press("UndoButton");
      } else if (way == "ring") {
        auto* focus = driver.world().FindObjectOfType<engine::KeyboardFocus>();
        for (int i = 0; i < 40 && focus->focused() != undo; ++i) PressKey("tab");
        ASSERT_EQ(focus->focused(), undo) << "Tab never reaches the undo button";
        PressKey("return");
      } else {
        PressKey(way);
      }
      driver.Step();
    };
    const std::string start = State();
    EXPECT_LT(MarkAlpha(), 0.5f);  // nothing to take back yet: dimmed

    TapSlot(0, 62);
    driver.StepSeconds(kFlight);
    const std::string lifted = State();
    EXPECT_FLOAT_EQ(MarkAlpha(), 1.0f);
    TapSlot(1, 59);
    driver.StepSeconds(kFlight);
    const std::string placed = State();
    ASSERT_NE(placed, lifted);
    ASSERT_EQ(board->UndoSteps(), 2);

    pressUndo();
    EXPECT_EQ(State(), lifted);
    pressUndo();
    EXPECT_EQ(State(), start);
    EXPECT_EQ(board->UndoSteps(), 0);
    EXPECT_LT(MarkAlpha(), 0.5f);
    // The board plays on from there as from the start.
    TapSlot(0, 62);
    driver.StepSeconds(kFlight);
    EXPECT_EQ(State(), lifted);
  }
}

TEST_F(UndoOnTheScreen, IsRefusedWithNothingToTakeBackWhileAMatchFliesAndAfterARetry) {
  Open();
  const float restY = undo->transform.localPosition.y;
  const std::string start = State();
  const auto startBits = board->State().curBits();
  PressKey("ctrl+z");
  EXPECT_EQ(Played("Sounds/se_no_move"), 1);
  driver.StepSeconds(0.1);
  EXPECT_GT(undo->transform.localPosition.y, restY);  // the refusal hop
  driver.StepSeconds(0.4);
  EXPECT_NEAR(undo->transform.localPosition.y, restY, 1e-5f);
  EXPECT_EQ(State(), start);

  TapSlot(0, 62);
  PressKey("backspace");  // the match is in the air
  EXPECT_EQ(Played("Sounds/se_no_move"), 2);
  driver.StepSeconds(kFlight);
  EXPECT_EQ(board->UndoSteps(), 1);
  EXPECT_EQ(board->State().matchCounter(), 1);  // the lift landed as if nothing had been pressed

  // The retry puts the match back on its own (and leaves nothing to take back).
  Press("RetryButton");
  driver.StepSeconds(kFlight);
  EXPECT_EQ(board->State().curBits(), startBits);
  EXPECT_EQ(board->UndoSteps(), 0);
  const std::string retried = State();
  Press("UndoButton");
  EXPECT_EQ(Played("Sounds/se_no_move"), 3);
  EXPECT_EQ(State(), retried);
}

TEST_F(UndoOnTheScreen, NeitherTheButtonNorItsKeysReachTheBoardUnderADialog) {
  for (const char* dialog : {"PauseButton", "RuleButton"}) {
    SCOPED_TRACE(dialog);
    Open();
    TapSlot(0, 62);
    driver.StepSeconds(kFlight);
    const std::string lifted = State();
    Press(dialog);
    driver.StepSeconds(0.8);
    const int refusals = Played("Sounds/se_no_move");
    for (const char* key : {"ctrl+z", "backspace"}) PressKey(key);
    driver.TapObject(undo);  // lands on the dialog's shade
    driver.StepSeconds(0.5);
    EXPECT_EQ(State(), lifted);
    EXPECT_EQ(board->UndoSteps(), 1);
    EXPECT_EQ(Played("Sounds/se_no_move"), refusals);  // no refusal either: nothing reacted
    PressKey("escape");  // the dialog closes
    driver.StepSeconds(0.5);
    PressKey("ctrl+z");
    EXPECT_EQ(board->UndoSteps(), 0);
    EXPECT_EQ(board->State().matchCounter(), 0);
  }
}

}  // namespace
}  // namespace game_test
