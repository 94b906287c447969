// The clear dialog's solutions: which one the player found and how many there are, told
// without holding the dialog back, and the other ones laid out on the board, then the
// player's own figure again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <chrono>
#include <thread>

#include "board/core/stage_solver.h"
#include "build_settings.h"
#include "game/launch.h"
#include "game/solution_controller.h"
#include "game_screen_rig.h"

namespace game_test {
namespace {

// Shipped stage 2-35, 6/9=1 moving one match: the stored answer is 9/9=1, the other 6/6=1.
board::Stage TwoSolutionStage() {
  std::ifstream in(std::filesystem::path(build_settings::kSourceResources) / "stages" / "2_35", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return *board::DecodeStage(bytes).stage;
}

class SolutionDialog : public GameScreenTest {
 protected:
  void Open(std::uint64_t workLimit = board::kDefaultSolveWorkLimit) {
    stage = TwoSolutionStage();
    resources.Write(2, 35, stage);
    game::LaunchStage(driver.world(), 2, 35);
    driver.Step();  // the scene is built; the stage loads on the next frame
    solutions = driver.world().FindObjectOfType<game::SolutionController>();
    ASSERT_NE(solutions, nullptr);
    solutions->workLimit = workLimit;
    driver.Step();
    board = driver.world().FindObjectOfType<board::DragController>();
    controller = driver.world().FindObjectOfType<game::GameController>();
    driver.StepSeconds(kOpening);
    WaitForTheSolve();
  }
  // The worker thread answers in real time, however fast the game's frames are stepped.
  void WaitForTheSolve() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!solutions->solutions() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      driver.Step();
    }
    ASSERT_TRUE(solutions->solutions());
  }
  // Play the moves from the start to `figure` as taps: each lift, then its place.
  void Play(const board::Bits& figure) {
    const board::MoveList moves = board::MovesBetween(stage.initial, figure);
    for (std::size_t i = 0; i < moves.removed.size(); ++i) {
      TapSlot(moves.removed[i].row, moves.removed[i].bit);
      driver.StepSeconds(0.3);
      TapSlot(moves.added[i].row, moves.added[i].bit);
      driver.StepSeconds(0.3);
    }
    driver.StepSeconds(kSolvedToClearDialog);
  }
  board::Bits Other() {
    const board::SolveResult solved = board::SolveStage(stage);
    for (const auto& bits : solved.solutions)
      if (bits != stage.answer) return bits;
    return {};
  }
  std::vector<bool> BoardChildrenShown() {
    std::vector<bool> shown;
    for (engine::Transform* child : board->transform().children()) shown.push_back(child->gameObject()->activeSelf());
    return shown;
  }

  board::Stage stage;
  game::SolutionController* solutions = nullptr;
};

TEST_F(SolutionDialog, TheStoredAnswerIsSolutionOneOfTheStagesCount) {
  Open();
  Play(stage.answer);
  ASSERT_TRUE(Shown("ClearDialog"));
  EXPECT_EQ(DialogText("ClearDialog", "clearSolutionText"), "You found the answer we had in mind\nSolution 1 of 2");
  EXPECT_TRUE(Shown("ClearSolutionsButton"));
}

TEST_F(SolutionDialog, AnotherAnswerIsNamedAndTheOtherSolutionsAreShownOnTheBoardThenThePlayersFigure) {
  Open();
  Play(Other());
  ASSERT_TRUE(Shown("ClearDialog"));
  EXPECT_EQ(DialogText("ClearDialog", "clearSolutionText"), "You found another answer\nSolution 2 of 2");
  const board::Bits playerFigure = board->State().curBits();
  const std::vector<bool> before = BoardChildrenShown();

  Press("ClearSolutionsButton");
  driver.StepSeconds(0.5);
  // The dialog steps aside, the shade lifts, and the board shows the stored answer.
  EXPECT_FALSE(Shown("ClearDialog"));
  EXPECT_TRUE(Shown("SolutionCaption"));
  EXPECT_EQ(Text("solutionCaption"), "Solution 1 of 2");
  EXPECT_LT(Alpha(board->shadow), 0.1f);
  for (bool shown : BoardChildrenShown()) EXPECT_FALSE(shown);
  // Everything the board's own figure had stays as it was underneath.
  EXPECT_EQ(board->State().curBits(), playerFigure);

  driver.StepSeconds(solutions->secondsPerSolution + 0.5);
  EXPECT_TRUE(Shown("ClearDialog"));
  EXPECT_FALSE(Shown("SolutionCaption"));
  EXPECT_EQ(BoardChildrenShown(), before);
  EXPECT_NEAR(Alpha(board->shadow), 0.9f, 0.01f);
  EXPECT_TRUE(Shown("ClearSolutionsButton"));
  EXPECT_EQ(DialogText("ClearDialog", "clearSolutionText"), "You found another answer\nSolution 2 of 2");
}

TEST_F(SolutionDialog, PastTheWorkLimitTheDialogLeavesTheCountOutAndOffersNoSolutions) {
  Open(/*workLimit=*/1);
  Play(stage.answer);
  ASSERT_TRUE(Shown("ClearDialog"));
  EXPECT_EQ(DialogText("ClearDialog", "clearSolutionText"), "You found the answer we had in mind");
  EXPECT_FALSE(Shown("ClearSolutionsButton"));
}

TEST_F(SolutionDialog, TheDialogOpensBeforeTheSolveHasAnsweredAndFillsInTheCountWhenItDoes) {
  Open();
  // A solve that has not answered yet: the dialog opens at once and says it is counting.
  solutions->StageLoaded(stage);
  solutions->ClearDialogOpened(stage.answer);
  EXPECT_EQ(DialogText("ClearDialog", "clearSolutionText"), "You found the answer we had in mind\nCounting the solutions…");
  WaitForTheSolve();
  EXPECT_EQ(DialogText("ClearDialog", "clearSolutionText"), "You found the answer we had in mind\nSolution 1 of 2");
}

}  // namespace
}  // namespace game_test
