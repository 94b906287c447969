#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/play_session.h"
#include "presentation/dialog_stack.h"

namespace presentation {
class TitleAnimation;
}

namespace menus {

class StageController;

// The level select: the six levels as buttons with their cleared counts or a
// "complete" mark and the star total of all levels; a level opens the stage
// grid. It also decides, at each start of the home scene, whether the game
// screen asked to come back straight to the stage grid or the level list.
class LevelController : public engine::Component {
 public:
  // Scene references; the level button template is a template path.
  engine::GameObject* levelObj = nullptr;
  engine::Text* totalStarTxt = nullptr;
  std::string levelBtnObj;
  engine::Transform* levelBtnParent = nullptr;
  engine::Image* shadow = nullptr;
  engine::Image* shadow2 = nullptr;
  presentation::DialogStack* dialogs = nullptr;
  // The level chosen, and whether the game screen asked to come back to a list.
  game::PlaySession* session = nullptr;
  presentation::TitleAnimation* titleAnim = nullptr;

  // Make the operations reachable by name ("SetAlpha", "PushLevelSelectBtn"...).
  void Awake() override;
  // Build the list and take the session's request to open the stage grid or the level list.
  void Start() override;

  // The home screen's play button: build the list, clear isFirst once, open it.
  void PushOpen();
  // A level button was released: open that level's stage grid.
  void PushLevelSelectBtn(engine::GameObject* obj);
  // Make num the session's level and show its stage grid.
  void StageSelect(int num);
  // Show the level list from its top and stop the falling matches.
  void openProcess();
  // Rebuild the six level buttons.
  void makeLevelButton();
  // Start the falling matches again (the list went back home).
  void backToHome();
  // The level list's back button: hide the list and go home.
  void CloseLevelList();
  // The stage grid's back button: hide the grid, showing the level list.
  void CloseStageSelect();
  // Fade the shade out from 0.9 (a dialog closed).
  void removeShadow();
  // Set the alpha of shadow / shadow2, keeping its colour.
  void SetAlpha(float alpha);
  void SetAlpha2(float alpha);

 private:
  StageController* stageCont = nullptr;
};

}  // namespace menus
