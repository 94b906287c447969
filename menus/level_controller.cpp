/*
 * Builds the level list from the saved stars and moves between home, the level list and the stage
 * grid. Awake must settle the session before Start reads its requests to reopen a list. Opening
 * goes through openProcess for the list and then StageSelect for the grid, which is shown with the
 * list still active; closing undoes one layer at a time, and leaving the list sets the title
 * animation going again.
 */
#include "menus/level_controller.h"

#include <charconv>

#include "engine/world.h"
#include "menus/button_grid.h"
#include "menus/stage_controller.h"
#include "presentation/sound_controller.h"
#include "presentation/title_animation.h"
#include "progress/save_controller.h"

namespace menus {
namespace {

using progress::SaveController;

// The first text among the children of a group (or the group's own).
engine::Text* FirstText(engine::GameObject* group) {
  // The group's own text wins over its children's, and the search goes no deeper than direct
  // children.
  if (auto* text = group->GetComponent<engine::Text>()) return text;
  for (engine::Transform* child : group->transform.children())
    if (auto* text = child->gameObject()->GetComponent<engine::Text>()) return text;
  return nullptr;
}

int TotalStars() {
  int total = 0;
  for (int level = 0; level < progress::kLevels; ++level)
    total += StageController::LevelStars(SaveController::player.stars, level);
  return total;
}

}  // namespace

void LevelController::Awake() {
  if (!session) session = &game::PlaySession::Of(world());
  DefineOperation("PushOpen", [this](const engine::Params&) { PushOpen(); });
  DefineOperation("PushLevelSelectBtn",
                  [this](const engine::Params& p) { PushLevelSelectBtn(p.Get<engine::GameObject*>("obj")); });
  DefineOperation("backToHome", [this](const engine::Params&) { backToHome(); });
  DefineOperation("removeShadow", [this](const engine::Params&) { removeShadow(); });
  DefineOperation("SetAlpha", [this](const engine::Params& p) { SetAlpha(p.Get<float>("alpha")); });
  DefineOperation("SetAlpha2", [this](const engine::Params& p) { SetAlpha2(p.Get<float>("alpha")); });
}

void LevelController::Start() {
  if (totalStarTxt) totalStarTxt->text = std::to_string(TotalStars());
  stageCont = gameObject()->GetComponent<StageController>();
  makeLevelButton();
  // The game screen asked to come back to the stage grid or the level list.
  if (session->openStageGrid) {
    // The request is cleared as it is taken, so that the next start of the home scene does not
    // repeat it. The list opens before the grid, which leaves it in place when the grid is closed.
    session->openStageGrid = false;
    openProcess();
    StageSelect(session->level);
  } else if (session->openLevelList) {
    session->openLevelList = false;
    openProcess();
  }
}

void LevelController::PushOpen() {
  presentation::SoundController::PlaySE(presentation::SEtype::Select);
  // The list is rebuilt at each press, so the counts follow the stars won since it was last built.
  makeLevelButton();
  if (SaveController::player.isFirst) {
    SaveController::player.isFirst = false;
    SaveController::Save();
  }
  openProcess();
}

void LevelController::PushLevelSelectBtn(engine::GameObject* obj) {
  int number = 0;
  if (!obj) return;
  const std::string& name = obj->name;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole name must be a number: 3 opens level index 2, while 3x stops before the end and an
  // empty name gives an error, and both are ignored.
  if (error != std::errc{} || end != name.data() + name.size()) return;
  if (number < 1 || number > static_cast<int>(SaveController::player.levelOpen.size())) return;
  StageSelect(number - 1);
}

void LevelController::StageSelect(int num) {
  // Init takes no level, so the session must hold the new one before the call.
  session->level = num;
  if (!stageCont) stageCont = gameObject()->GetComponent<StageController>();
  if (stageCont) stageCont->Init();
}

void LevelController::openProcess() {
  if (levelObj) levelObj->SetActive(true);
  if (levelBtnParent && levelBtnParent->parent())
    if (auto* list = levelBtnParent->parent()->gameObject()->GetComponent<engine::ScrollList>())
      list->SetVerticalNormalizedPosition(1);
  presentation::TitleAnimation::clearMatch();
}

void LevelController::makeLevelButton() {
  if (totalStarTxt) totalStarTxt->text = std::to_string(TotalStars());
  if (!levelBtnParent) return;
  // A copy of the list is walked, because destroying the children may change the one the parent
  // holds.
  const std::vector<engine::Transform*> old = levelBtnParent->children();
  for (engine::Transform* child : old) world().Destroy(child->gameObject());
  const int levels = static_cast<int>(SaveController::player.levelOpen.size());
  for (int j = 0; j < levels; ++j) {
    engine::GameObject* button = world().Instantiate(levelBtnObj);
    button->name = std::to_string(j + 1);
    button->transform.SetParent(levelBtnParent, false);
    button->transform.localScale = {1, 1, 1};
    if (auto* label = Child(button, "LevelNo"))
      if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(j + 1);
    if (auto* locked = Child(button, "locked")) locked->SetActive(false);
    const int stars = StageController::LevelStars(SaveController::player.stars, j);
    // A level with enough stars loses its progress part and keeps the complete mark. Otherwise the
    // mark is hidden and the count written: if kStagesPerLevel were 20, 19 stars would show as 19
    // and 20 as complete.
    if (stars >= progress::kStagesPerLevel) {
      if (auto* progress = Child(button, "progress")) progress->SetActive(false);
    } else {
      if (auto* complete = Child(button, "complete")) complete->SetActive(false);
      if (auto* progress = Child(button, "progress"))
        if (auto* count = FirstText(progress)) count->text = std::to_string(stars);
    }
  }
  // Arranging waits until the last button has its parent, so the grid places the full set.
  if (auto* grid = levelBtnParent->gameObject()->GetComponent<ButtonGrid>()) grid->Arrange();
}

void LevelController::backToHome() {
  if (titleAnim && world().IsAlive(titleAnim)) titleAnim->StartMatch();
}

void LevelController::CloseLevelList() {
  if (levelObj) levelObj->SetActive(false);
  backToHome();
}

void LevelController::CloseStageSelect() {
  if (stageCont && stageCont->stageObj) stageCont->stageObj->SetActive(false);
}

void LevelController::removeShadow() {
  if (dialogs) dialogs->FadeShade(shadow, presentation::kDialogShadeAlpha, 0);
}

void LevelController::SetAlpha(float alpha) { presentation::SetShadeAlpha(shadow, alpha); }

void LevelController::SetAlpha2(float alpha) { presentation::SetShadeAlpha(shadow2, alpha); }

}  // namespace menus
