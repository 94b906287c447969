// The line under the goal that says what keeps the figure from it: the goal stays in view above
// it, and the line speaks only of the figure it was said about.
#include <gtest/gtest.h>

#include <string>

#include "game_screen_rig.h"
#include "progress/save_controller.h"
#include "sample_stages.h"

namespace game_test {
namespace {

constexpr double kFlight = 0.6;  // a lift or a place has landed by then

class FigureProblemLine : public GameScreenTest {
 protected:
  FigureProblemLine() { resources.Write(1, 2, board_test::SquaresMove()); }

  // Open the stage and make the wrong move that uses its one move: 0:62 onto 1:59.
  void MakeTheWrongMove() {
    progress::SaveController::player.hints = 5;
    Launch(1, 2);
    driver.StepSeconds(kOpening);
    goal = Text("stageTitle");
    TapSlot(0, 62);
    driver.StepSeconds(kFlight);
    ASSERT_EQ(Text("figureProblem"), "");  // the count is not used yet: nothing to say
    TapSlot(1, 59);
    driver.StepSeconds(kFlight);
  }

  std::string goal;
};

TEST_F(FigureProblemLine, ShowsUnderTheGoalWhichStaysInView) {
  MakeTheWrongMove();
  EXPECT_EQ(Text("figureProblem"), "1 square, 2 wanted");
  EXPECT_EQ(Text("stageTitle"), goal);
  EXPECT_LT(driver.Find("figureProblem")->transform.position().y, driver.Find("stageTitle")->transform.position().y);
}

TEST_F(FigureProblemLine, GoesWithStartOverAHintAnUndoAndTheNextPress) {
  for (const std::string way : {"r", "h", "ctrl+z", "lift"}) {
    SCOPED_TRACE(way);
    MakeTheWrongMove();
    ASSERT_EQ(Text("figureProblem"), "1 square, 2 wanted");
    if (way == "lift") {
      TapSlot(1, 59);  // the placed match back into the tray
    } else {
      PressKey(way);
    }
    driver.Step();
    EXPECT_EQ(Text("figureProblem"), "");
    driver.StepSeconds(3);  // the flights of the retry or the hint land; nothing brings it back
    EXPECT_EQ(Text("figureProblem"), "");
    EXPECT_EQ(Text("stageTitle"), goal);
  }
}

}  // namespace
}  // namespace game_test
