#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/play_session.h"
#include "presentation/dialog_stack.h"

namespace menus {

// The stage select: the 50 stages of the current level as a scrolling grid
// of buttons (cleared, open or locked, hint stages marked), the level number
// and its star total; an open stage starts the game screen on it.
class StageController : public engine::Component {
 public:
  // Scene references. The three button templates are template paths:
  // cleared, open and not cleared, locked.
  engine::GameObject* stageObj = nullptr;
  engine::Text* levelTxt = nullptr;
  engine::Text* totalStarTxt = nullptr;
  std::string stageBtnAObj, stageBtnBObj, stageBtnCObj;
  engine::Transform* stageBtnParent = nullptr;
  engine::Text* stagelock_title = nullptr;
  engine::Text* stagelock_msg = nullptr;
  engine::GameObject* hintDialog = nullptr;
  // The lock dialog opens over this shade, through the dialog stack.
  engine::Image* shadow = nullptr;
  presentation::DialogStack* dialogs = nullptr;
  // The level whose grid shows, and the stage an open button starts.
  game::PlaySession* session = nullptr;
  engine::GameObject* btn99Obj = nullptr;
  engine::GameObject* btn33Obj = nullptr;
  engine::GameObject* btn00Obj = nullptr;

  // Make the operations reachable by name ("PushStageSelectBtn" with "obj"); take the world's
  // play session when the scene handed none.
  void Awake() override;

  // Rebuild the grid for the session's level from the player record and show it.
  void Init();
  // A stage button was released: open stage = play it; locked hint stage = the lock dialog.
  void PushStageSelectBtn(engine::GameObject* obj);
  // Close the lock dialog and clear the shade behind it.
  void CloseLockDialog();
  // Debug builds: set the level's stages to a test pattern (all, every third, none cleared).
  void Push99Btn();
  void Push33Btn();
  void Push00Btn();

  // Return true if stage n (1..50) of level is open: n is 1, or one of the
  // three stages before it is cleared.
  static bool IsOpen(const std::vector<std::int32_t>& stars, int level, int n);
  // Return the sum of the values above 0 among the level's 50 entries.
  static int LevelStars(const std::vector<std::int32_t>& stars, int level);

 private:
  void SetPattern(int pattern);
};

}  // namespace menus
