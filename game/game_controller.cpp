#include "game/game_controller.h"

#include "board/dialog_timing.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/stage_loading.h"
#include "game/stage_texts.h"
#include "menus/level_controller.h"
#include "menus/stage_controller.h"
#include "presentation/sound_controller.h"
#include "progress/localization_manager.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;

std::string Localized(const std::string& key) {
  progress::LocalizationManager* texts = progress::LocalizationManager::Instance();
  if (!texts) throw std::runtime_error("the game screen needs a LocalizationManager in its scene (text \"" + key + "\")");
  return texts->GetText(key);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

bool IsUnder(const engine::GameObject* go, const engine::GameObject* ancestor) {
  for (const engine::Transform* t = go ? &go->transform : nullptr; t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

}  // namespace

void GameController::Awake() {
  DefineOperation("StageLoad", [this](const engine::Params&) { StageLoad(); });
  DefineOperation("CompleteLoadStage", [this](const engine::Params&) { CompleteLoadStage(); });
  DefineOperation("PushHint", [this](const engine::Params&) { PushHint(); });
  DefineOperation("PushRetry", [this](const engine::Params&) { PushRetry(); });
  DefineOperation("PushClearRetry", [this](const engine::Params&) { PushClearRetry(); });
  DefineOperation("PushNext", [this](const engine::Params&) { PushNext(); });
}

void GameController::Start() {
  for (std::size_t i = 0; i < clearTitle.size(); ++i) clearTitle[i] = Localized("clear_title" + std::to_string(i + 1));
  SetText(endAnimeText, clearTitle[0]);
  Invoke("StageLoad", 0);
}

void GameController::Update() {
  if (world().input.GetKeyDown("h")) PressFromKey(dragCont ? dragCont->hintButton : nullptr);
  if (world().input.GetKeyDown("r")) PressFromKey(dragCont ? dragCont->replayButton : nullptr);
  RefreshMoveCounter();
}

void GameController::StageLoad() {
  if (dragCont && dragCont->hintButton) dragCont->hintButton->interactable = true;
  StageLoad(true);
}

void GameController::StageLoad(bool isPlayBGM) {
  if (isPlayBGM) SoundController::PlayBGM(false);
  moveCount = 0;
  RefreshMoveCounter();
  const int level = menus::LevelController::now;
  const int stage = menus::StageController::now;
  SetText(levelNo, std::to_string(level + 1));
  SetText(stageNo, std::to_string(stage + 1));
  SetText(game_progress, Localized("game_progress"));
  if (dragCont && dragCont->hintButton) dragCont->hintButton->interactable = true;

  std::shared_ptr<board::Stage> record = LoadStageData(level + 1, stage + 1);
  if (!record) return;
  stageData = std::move(record);
  stageData->level = level + 1;
  stageData->stage = stage + 1;
  if (dragCont) dragCont->LoadStage(stageData);
}

std::shared_ptr<board::Stage> GameController::LoadStageData(int level, int stage) {
  StageLoadResult loaded = LoadStageRecord(level, stage);
  if (!loaded.stage) {
    engine::Log::Error("Cannot load " + loaded.error);
    return nullptr;
  }
  const bool japanese = engine::Application::GetSystemLanguage() == engine::SystemLanguage::Japanese;
  const StageTexts texts =
      BuildStageTexts(*loaded.stage, japanese, LoadStageTitleResource(level, stage, japanese), Localized);
  SetText(stageTitle, texts.title);
  if (dragCont) {
    dragCont->title = texts.title;
    dragCont->alert = texts.alert;
  }
  return loaded.stage;
}

void GameController::CompleteLoadStage() { StartRoutine(StartAnimation()); }

void GameController::StartOpeningBanner() { StartRoutine(StartAnimation()); }

engine::Routine GameController::StartAnimation() {
  if (startAnimeObj) {
    SetText(startAnimeText, std::to_string(menus::LevelController::now + 1) + " - " +
                                std::to_string(menus::StageController::now + 1));
    startAnimeObj->SetActive(true);
    startAnimeObj->transform.localPosition.x = -10;
  }
  co_await engine::WaitForSeconds{1.3f};
  if (startAnimeObj)
    world().tweens.MoveTo(startAnimeObj, {0, 0, 0}, {.time = startAnimeSpeed, .ease = engine::Ease::EaseOutElastic},
                          engine::kAxisX);
  co_await engine::WaitForSeconds{startAnimeSpeed};
  co_await engine::WaitForSeconds{startAnimeWaitTime};
  if (startAnimeObj) world().tweens.MoveTo(startAnimeObj, {10, 0, 0}, {.time = startAnimeSpeed}, engine::kAxisX);
  co_await engine::WaitForSeconds{startAnimeSpeed};
  if (dragCont && dragCont->shadow) dragCont->shadow->raycastTarget = false;
}

void GameController::CompleteGoal() {
  SoundController::StopBGM(false);
  StartRoutine(GoalAnimation());
}

engine::Routine GameController::GoalAnimation() {
  if (endAnimeObj) {
    endAnimeObj->SetActive(true);
    endAnimeObj->transform.localPosition.x = -10;
  }
  co_await engine::WaitForSeconds{0.3f};
  if (endAnimeObj)
    world().tweens.MoveTo(endAnimeObj, {0, 0, 0}, {.time = endAnimeSpeed, .ease = engine::Ease::EaseOutElastic},
                          engine::kAxisX);
  co_await engine::WaitForSeconds{endAnimeSpeed};
  SoundController::PlaySE(SEtype::Clear);
  co_await engine::WaitForSeconds{endAnimeWaitTime};
  engine::TweenOptions out{.time = endAnimeSpeed};
  out.onComplete = [this](const engine::Params&) {
    if (dragCont) dragCont->CallOperation("openClearDialog");
  };
  if (endAnimeObj) {
    world().tweens.MoveTo(endAnimeObj, {10, 0, 0}, out, engine::kAxisX);
  } else {
    out.onComplete({});
  }
  co_await engine::WaitForSeconds{endAnimeSpeed};
}

void GameController::OpenClearDialog() { ShowClearDialog(); }

void GameController::ShowClearDialog() {
  SetText(clearText, clearTitle[engine::Random::Shared().Range(0, static_cast<int>(clearTitle.size()))]);
  if (clearNextButton) clearNextButton->gameObject()->SetActive(true);
  if (!clearDialogNoAd) return;
  clearDialogNoAd->SetActive(true);
  clearDialogNoAd->transform.SetPosition({0, 9, 0});
  world().tweens.MoveTo(clearDialogNoAd, {0, 0, 0},
                        {.time = board::kDialogDropTime, .ease = engine::Ease::EaseInOutExpo}, engine::kAxisY);
}

void GameController::PushHint() {
  if (!stageData || !dragCont) return;
  SoundController::PlaySE(SEtype::Hint);
  if (dragCont->hintButton) dragCont->hintButton->interactable = false;
  StartRoutine(dragCont->ShowHint(stageData));
}

void GameController::PushRetry() {
  if (stageData && dragCont) dragCont->ResetStage(*stageData);
}

void GameController::PushClearRetry() {
  SoundController::PlaySE(SEtype::Select);
  if (clearDialogNoAd) clearDialogNoAd->SetActive(false);
  StageLoad(false);
}

void GameController::PushNext() {
  SoundController::PlaySE(SEtype::Select);
  if (clearDialogNoAd) clearDialogNoAd->SetActive(false);
  int& level = menus::LevelController::now;
  int& stage = menus::StageController::now;
  if (stage < 49) {
    ++stage;
  } else {
    stage = 0;
    level = level < 5 ? level + 1 : 0;
  }
  StageLoad(true);
}

void GameController::ShowStageTitle(const std::string& text) { SetText(stageTitle, text); }

void GameController::AddMoveCount(int moves) {
  moveCount += moves;
  RefreshMoveCounter();
}

void GameController::RefreshMoveCounter() { SetText(moveCounter, std::to_string(moveCount)); }

void GameController::PressFromKey(engine::Button* button) {
  if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
  const engine::Vec3 at = button->transform().position();
  if (!IsUnder(world().input.HitTestUi(at), button->gameObject())) return;
  button->Click();
}

}  // namespace game
