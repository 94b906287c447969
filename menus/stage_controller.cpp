/*
 * Builds the stage buttons of one level and acts on a press. Init reads the level from the session
 * and the stars from the save data, then makes a button per stage whose look follows from IsOpen
 * and the stars. Each button is named by its stage number, which PushStageSelectBtn reads back to
 * know what was pressed. Stages are counted from 1 on buttons and in IsOpen, but from 0 in the
 * session and the star slots.
 */
#include "menus/stage_controller.h"

#include <algorithm>
#include <charconv>

#include "board/core/stage.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "menus/button_grid.h"
#include "menus/debug_build.h"
#include "menus/level_controller.h"
#include "menus/scene_change.h"
#include "presentation/button_content_down.h"
#include "menus/menu_texts.h"
#include "progress/save_controller.h"

namespace menus {
namespace {

using progress::SaveController;

// Reads a whole name as a number: "12" gives 12, while "12a", an empty name or no object gives 0.
// Since stages start at 1, the caller can treat 0 as no stage.
int NumberOfName(const engine::GameObject* obj) {
  int n = 0;
  if (!obj) return 0;
  const std::string& name = obj->name;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
  return error == std::errc{} && end == name.data() + name.size() ? n : 0;
}

// Testers see each stage's figure kind as the tint of its button.
// (Release builds do not call it.)
[[maybe_unused]] void TintByStageKind(engine::GameObject* button, int level, int n) {
  // File names count levels from 1: level 0 with stage 5 loads "stages/1_5".
  const auto bytes = engine::Resources::LoadBytes("stages/" + std::to_string(level + 1) + "_" + std::to_string(n));
  if (!bytes) return;
  const board::StageDecodeResult decoded = board::DecodeStage(*bytes);
  if (!decoded.stage) return;
  static constexpr engine::Color kByForm[] = {
      {1, 0.9f, 0.9f, 1}, {0.9f, 1, 0.9f, 1}, {0.9f, 0.9f, 1, 1}, {1, 1, 0.85f, 1}};
  // Kept within the four colours of the table, whatever form the stage names.
  const int form = std::clamp(decoded.stage->form, 0, 3);
  if (engine::GameObject* face = Child(button, "Face"))
    if (auto* image = face->GetComponent<engine::Image>()) image->color = kByForm[form];
  // The feedback keeps the face at its own colour: make the tint that colour.
  if (auto* feedback = button->GetComponent<presentation::ButtonContentDown>()) feedback->normalColor = kByForm[form];
}

}  // namespace

// Keeps a session that was set beforehand. The operations are registered by name, so those names
// must match the ones the callers use.
void StageController::Awake() {
  if (!session) session = &game::PlaySession::Of(world());
  DefineOperation("Init", [this](const engine::Params&) { Init(); });
  DefineOperation("PushStageSelectBtn",
                  [this](const engine::Params& p) { PushStageSelectBtn(p.Get<engine::GameObject*>("obj")); });
  DefineOperation("CloseLockDialog", [this](const engine::Params&) { CloseLockDialog(); });
}

// The first stage is open from the start; a later one opens when any of the three before it is
// cleared, so up to two can be skipped. For n = 5 it looks at stages 4, 3 and 2. Zero stars count
// as cleared and a negative value does not; a slot past the end of the array counts as not
// cleared.
bool StageController::IsOpen(const std::vector<std::int32_t>& stars, int level, int n) {
  if (n == 1) return true;
  for (int k = 1; k <= 3; ++k) {
    const int before = n - k;
    if (before < 1) break;
    const std::size_t at = progress::StarSlot(level, before - 1);
    if (at < stars.size() && stars[at] >= 0) return true;
  }
  return false;
}

int StageController::LevelStars(const std::vector<std::int32_t>& stars, int level) {
  int total = 0;
  for (int s = 0; s < progress::kStagesPerLevel; ++s) {
    const std::size_t at = progress::StarSlot(level, s);
    // Only positive values are added, so the -1 of an uncleared stage takes nothing off: 3, 0, -1
    // and 2 make 5.
    if (at < stars.size() && stars[at] > 0) total += stars[at];
  }
  return total;
}

// Can run again at any time: the old buttons are destroyed before new ones are made. SetPattern
// relies on this to show its changes.
void StageController::Init() {
  if constexpr (kDebugBuild) {
    for (engine::GameObject* b : {btn99Obj, btn33Obj, btn00Obj})
      if (b) b->SetActive(true);
  }
  const int level = session->level;
  const std::vector<std::int32_t>& stars = SaveController::player.stars;
  if (levelTxt) levelTxt->text = std::to_string(level + 1);
  if (totalStarTxt) totalStarTxt->text = std::to_string(LevelStars(stars, level));

  if (stageBtnParent) {
    // A copy of the list, so that destroying children cannot disturb the loop.
    const std::vector<engine::Transform*> old = stageBtnParent->children();
    for (engine::Transform* child : old) world().Destroy(child->gameObject());
    for (int n = 1; n <= progress::kStagesPerLevel; ++n) {
      const std::size_t at = progress::StarSlot(level, n - 1);
      const bool open = IsOpen(stars, level, n);
      // Cleared requires open, so a stage with stars that the rule keeps shut still gets the
      // locked button.
      const bool cleared = open && at < stars.size() && stars[at] != -1;
      // Three templates: C for a locked stage, A for a cleared one, B for one that is open but not
      // cleared.
      engine::GameObject* button = world().Instantiate(!open ? stageBtnCObj : cleared ? stageBtnAObj : stageBtnBObj);
      // The hint marks show on locked and open stages alike, until the stage is cleared.
      if (!cleared && progress::IsHintStage(n)) {
        if (auto* mark = Child(button, "Image")) mark->SetActive(true);
        if (auto* mark = Child(button, "HintText")) mark->SetActive(true);
      }
      // The name is data: PushStageSelectBtn finds the stage from it, so it must be the bare
      // number.
      button->name = std::to_string(n);
      button->transform.SetParent(stageBtnParent, false);
      button->transform.localScale = {1, 1, 1};
      if (auto* label = Child(button, "StageText"))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(n);
      if constexpr (kDebugBuild) TintByStageKind(button, level, n);
    }
  }

  if (stageBtnParent)
    if (auto* grid = stageBtnParent->gameObject()->GetComponent<ButtonGrid>()) grid->Arrange();
  if (stageObj) stageObj->SetActive(true);
  if (stageBtnParent && stageBtnParent->parent())
    if (auto* list = stageBtnParent->parent()->gameObject()->GetComponent<engine::ScrollList>())
      list->SetVerticalNormalizedPosition(1);
}

void StageController::PushStageSelectBtn(engine::GameObject* obj) {
  const int n = NumberOfName(obj);
  if (n < 1 || n > progress::kStagesPerLevel) return;
  const int level = session->level;
  // Openness is worked out again from the stars, not taken from the button's look.
  if (IsOpen(SaveController::player.stars, level, n)) {
    session->stage = n - 1;
    // A daily or received puzzle left in the session is dropped, so only the chosen stage remains.
    session->daily.reset();
    session->received.reset();
    ChangeScene(world(), "Game");
    return;
  }
  // Of the locked stages, only a hint stage answers a press, with the dialog; the others do
  // nothing.
  if (!progress::IsHintStage(n)) return;
  if (stagelock_title) stagelock_title->text = Localized("stagelock_title");
  if (stagelock_msg) stagelock_msg->text = Localized("stagelock_msg");
  if (dialogs) dialogs->Push(hintDialog, shadow);
}

void StageController::CloseLockDialog() {
  // The shade fades out with the pop, as the level list's removeShadow would fade it.
  if (dialogs) dialogs->Pop(hintDialog);
}

void StageController::Push99Btn() { SetPattern(99); }
void StageController::Push33Btn() { SetPattern(33); }
void StageController::Push00Btn() { SetPattern(0); }

void StageController::SetPattern(int pattern) {
  if constexpr (!kDebugBuild) return;
  const int level = session->level;
  for (int s = 0; s < progress::kStagesPerLevel; ++s) {
    // 99 clears the whole level. 33 clears slots 0, 3, 6 and so on, that is stages 1, 4 and 7,
    // which is just enough for IsOpen to open each stage. Any other pattern clears none, leaving
    // only stage 1 open.
    const bool cleared = pattern == 99 || (pattern == 33 && s % 3 == 0);
    SaveController::player.StarAt(level, s) = cleared ? 1 : -1;
  }
  // Saved first, then the buttons and the star total are redrawn from the same data.
  SaveController::Save();
  Init();
}

}  // namespace menus
