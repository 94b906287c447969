#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/core/stage.h"
#include "board/drag_controller.h"
#include "engine/background_job.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/stage_solutions.h"

namespace game {

// The solutions of the stage on screen: solved once per stage load on a worker thread, told on
// the clear dialog ("Solution 2 of 3", whether the player found the stored answer), and shown
// on the board one after another when the player asks for the other solutions.
class SolutionController : public engine::Component {
 public:
  // Scene references.
  board::DragController* dragCont = nullptr;
  engine::GameObject* clearDialog = nullptr;
  engine::Text* clearSolutionText = nullptr;
  engine::Button* clearSolutionsButton = nullptr;
  // The line that names the solution on the board while they are shown.
  engine::GameObject* solutionCaptionObj = nullptr;
  engine::Text* solutionCaption = nullptr;
  // Work the solve may do before it gives up and the dialog leaves the count out.
  std::uint64_t workLimit = board::kDefaultSolveWorkLimit;

  // Start solving a newly loaded stage; a solve still running for the stage before stops.
  void StageLoaded(const board::Stage& stage);
  // The clear dialog opened over the player's figure: fill its solution line now, or as soon
  // as the solve hands its result over.
  // hintsThatSolved: the hints that built the figure when a hint's move solved the stage (0: the
  // player's own move did), said in place of which answer the player found.
  void ClearDialogOpened(const board::Bits& playerFigure, int hintsThatSolved = 0);
  // The clear dialog's button: lay the board out as the first other solution; each press (on
  // the board's shade, or Enter or Space) shows the next, and the one after the last brings
  // the player's figure and the dialog back.
  void PushShowSolutions();
  void NextSolution();

  // Take the solve's result when it is ready and refresh the clear dialog's line.
  void Update() override;
  void OnDestroy() override;

  // Return the solve's result once it has arrived.
  const std::optional<StageSolutions>& solutions() const { return solutions_; }
  // Return true while the board shows the other solutions.
  bool showing() const { return showing_; }

 private:
  void RefreshClearLine();
  void ShowSolution();
  engine::Routine BackToTheDialog();
  // Tween the board's shade from one alpha to another.
  void FadeShade(float from, float to);
  // Lay one end state out over the board, as matches that take no presses.
  void LayOut(const board::Bits& figure);
  void ClearView();

  engine::BackgroundJob<StageSolutions> job_;
  std::shared_ptr<const board::Stage> stage_;
  std::optional<StageSolutions> solutions_;
  std::optional<board::Bits> playerFigure_;
  int hintsThatSolved_ = 0;
  std::vector<engine::GameObject*> view_;
  bool showing_ = false;
  bool returning_ = false;
  std::vector<int> others_;  // the end states shown, in order
  std::size_t shownNow_ = 0;
  std::vector<engine::GameObject*> hidden_;  // the board's own objects, hidden meanwhile
};

}  // namespace game
