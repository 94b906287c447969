#pragma once

#include <string>

namespace board {

// What the board asks of the game screen around it. The screen implements it; tests give the
// board a stand-in.
class GameScreen {
 public:
  virtual ~GameScreen() = default;
  // Start the opening banner (the board's opening routine calls this).
  virtual void StartOpeningBanner() = 0;
  // The goal test passed: the one call of a clear. The screen records it, then plays its
  // banner and starts the board's celebration (StartCelebration) with what follows it.
  virtual void CompleteGoal() = 0;
  // Show text in the header line that holds the stage title.
  virtual void ShowStageTitle(const std::string& text) = 0;
  // Say why the player's press was refused; by default in the header line of the title.
  virtual void ShowRefusal(const std::string& text) { ShowStageTitle(text); }
  // Add to the move counter of the current stage.
  virtual void AddMoveCount(int moves) = 0;
  // Say what keeps the figure from its goal; by default in the header line of the title.
  virtual void ShowFigureProblem(const std::string& text) { ShowStageTitle(text); }
};

}  // namespace board
