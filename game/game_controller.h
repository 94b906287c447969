#pragma once

#include <array>
#include <memory>
#include <string>

#include "board/core/stage.h"
#include "board/drag_controller.h"
#include "board/game_screen.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace game {

// The puzzle screen around the board: loads the current stage, fills the header, counts
// moves, plays the opening and goal banners, and opens a small clear panel with retry and next.
class GameController : public engine::Component, public board::GameScreen {
 public:
  // Scene references.
  board::DragController* dragCont = nullptr;
  engine::Text* levelNo = nullptr;
  engine::Text* stageNo = nullptr;
  engine::Text* stageTitle = nullptr;
  engine::Text* game_progress = nullptr;
  engine::Text* moveCounter = nullptr;
  engine::GameObject* startAnimeObj = nullptr;
  engine::Text* startAnimeText = nullptr;
  engine::GameObject* endAnimeObj = nullptr;
  engine::Text* endAnimeText = nullptr;
  engine::GameObject* clearDialogNoAd = nullptr;
  engine::Text* clearText = nullptr;
  engine::Button* clearNextButton = nullptr;
  engine::Button* clearRetryButton = nullptr;
  float startAnimeSpeed = 0.4f;
  float startAnimeWaitTime = 0.6f;
  float endAnimeSpeed = 0.5f;
  float endAnimeWaitTime = 0.8f;

  // The stage being played and its move counter, kept for the whole process.
  static inline std::shared_ptr<board::Stage> stageData;
  static inline int moveCount = 0;

  // The eight clear titles, one picked at random for each clear.
  std::array<std::string, 8> clearTitle;

  // Make the screen's operations reachable by name (buttons, invokes).
  void Awake() override;
  // Read the clear titles and load the stage on the next frame.
  void Start() override;
  // Keys: "h" presses the hint button, "r" the retry button; keep the move counter shown.
  void Update() override;

  // Rebuild the screen for the current selection, with game music.
  void StageLoad();
  // Rebuild the screen for the current selection: header, move counter, stage and board.
  void StageLoad(bool isPlayBGM);
  // Load the 1-based stage; set the header title and the board's title and refusal message.
  // Return nothing (the board keeps what it shows) when the stage cannot be loaded.
  std::shared_ptr<board::Stage> LoadStageData(int level, int stage);
  // Start the opening banner.
  void CompleteLoadStage();
  // The opening banner: slides in, waits, slides out, then lets touches reach the board.
  engine::Routine StartAnimation();
  // The goal banner, ending in the board's celebration.
  engine::Routine GoalAnimation();
  // Open the clear panel with a random clear title.
  void ShowClearDialog();

  // Buttons: hint, retry, and the clear panel's retry and next.
  void PushHint();
  void PushRetry();
  void PushClearRetry();
  void PushNext();

  // board::GameScreen
  void StartOpeningBanner() override;
  void CompleteGoal() override;
  void OpenClearDialog() override;
  void ShowStageTitle(const std::string& text) override;
  void AddMoveCount(int moves) override;

 private:
  void RefreshMoveCounter();
  // Press a button from the keyboard when a finger could press it now.
  void PressFromKey(engine::Button* button);
};

}  // namespace game
