// The game screen's dialogs: its four shade layers, opening and closing through the dialog stack
// (the named close operations), the rule dialog, and the review and lucky dialogs
// the clear flow opens over the clear dialog.
#include "game/game_controller.h"
#include "game/rule_texts.h"
#include "game/screen_texts.h"
#include "game/stage_loading.h"
#include "presentation/sound_controller.h"
#include "progress/review_api_controller.h"
#include "progress/save_controller.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;
using progress::SaveController;

}  // namespace

engine::Image* GameController::LayerImage(Layer layer) const {
  if (!dragCont) return nullptr;
  switch (layer) {
    case Layer::Shadow0: return dragCont->shadow0;
    case Layer::Shadow: return dragCont->shadow;
    case Layer::Shadow2: return dragCont->shadow2;
    case Layer::Shadow3: return dragCont->shadow3;
  }
  return nullptr;
}

void GameController::SetLayerAlpha(Layer layer, float alpha) {
  if (engine::Image* image = LayerImage(layer)) image->color.a = alpha;
}

void GameController::SetAlpha0(float alpha) { SetLayerAlpha(Layer::Shadow0, alpha); }
void GameController::SetAlpha(float alpha) { SetLayerAlpha(Layer::Shadow, alpha); }
void GameController::SetAlpha2(float alpha) { SetLayerAlpha(Layer::Shadow2, alpha); }
void GameController::SetAlpha3(float alpha) { SetLayerAlpha(Layer::Shadow3, alpha); }

void GameController::Present(engine::GameObject* dialog, Layer layer) {
  if (dialogs) dialogs->Push(dialog, LayerImage(layer));
}

void GameController::PresentClearDialog() {
  if (dialogs) dialogs->Push(clearDialogNoAd, LayerImage(Layer::Shadow), presentation::DialogStack::ShadeUse::Borrow);
}

bool GameController::Dismiss(engine::GameObject* dialog) { return dialogs && dialogs->Pop(dialog); }

// Close operations:
//   CloseDialog0  select sound, shadow0
//   CloseDialog   select sound, shadow
//   CloseDialog2  no sound, shadow2; only when shown; then a deferred hint is handed out
//   CloseDialog3  select sound, shadow3
//   CloseDialog4  select sound, shadow2; only when shown
// The shade is the one the dialog was pushed with; a dialog that is not open closes nothing.
void GameController::CloseDialog0(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  Dismiss(dialog);
}

void GameController::CloseDialog(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  Dismiss(dialog);
}

void GameController::CloseDialog2(engine::GameObject* dialog) {
  if (!Dismiss(dialog)) return;
  if (dialogDepth != 0) {
    dialogDepth = 0;
    SaveController::GiveHeldHint();
    SaveController::Save();
    ShowHintDialog0();
  }
}

void GameController::CloseDialog3(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  Dismiss(dialog);
}

void GameController::CloseDialog4(engine::GameObject* dialog) {
  if (!dialogs || !dialogs->IsOpen(dialog)) return;
  SoundController::PlaySE(SEtype::Select);
  Dismiss(dialog);
}

void GameController::PushRuleDialog() {
  SoundController::PlaySE(SEtype::Select);
  if (!stageData || stageMissing_) return;
  const bool japanese = IsJapanese();
  const RuleTexts texts = BuildRuleTexts(*stageData, japanese, StageTitleResource(japanese), Localized);
  const bool digits = stageData->form == board::kFormDigit || stageData->form == board::kFormSimpleDigit;
  // Only the dialog that opens takes the texts: the marks' lines differ between the two.
  const RuleDialog& d = rules[digits ? kDigitRules : kOtherRules];
  SetText(d.title, texts.title);
  SetText(d.kind, texts.kind);
  SetText(d.goal, texts.goal);
  SetText(d.task, texts.task);
  SetText(d.marksIntro, texts.marksIntro);
  for (std::size_t i = 0; i < d.marks.size(); ++i) SetText(d.marks[i], texts.marks[i]);
  SetText(d.stray, texts.stray);
  if (d.squareStray) d.squareStray->SetActive(stageData->form == board::kFormSquare);
  if (d.triangleStray) d.triangleStray->SetActive(stageData->form == board::kFormTriangle);
  Present(d.dialog, Layer::Shadow);
}

void GameController::ShowReviewDialog(engine::GameObject* dialog, const std::string& title, const std::string& msg,
                                      const std::string& msg2, const std::string& btn_txt) {
  ShowClearDialogNoAd();
  SetChildText(dialog, "Title", title);
  SetChildText(dialog, "Message1", msg);
  SetChildText(dialog, "Message2", msg2);
  SetText(levellock_btn1, btn_txt);
  Present(dialog, Layer::Shadow2);
}

void GameController::ShowLuckyDialog(engine::GameObject* dialog, const std::string& title, const std::string& msg) {
  ShowClearDialogNoAd();
  SetChildText(dialog, "Title", title);
  SetChildText(dialog, "Message1", msg);
  SetText(gamehint_btn, Localized("gamehint_btn"));
  Present(dialog, Layer::Shadow2);
}

void GameController::PushReview() {
  SoundController::PlaySE(SEtype::Select);
  progress::ReviewAPIController::OpenReview(false);
}

// Gives only the select sound; opening the review is left to PushReview.
void GameController::PushReviewAnime() { SoundController::PlaySE(SEtype::Select); }

}  // namespace game
