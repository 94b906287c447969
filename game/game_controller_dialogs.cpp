// The dialogs that carry text: the rule dialog, and the information, review and lucky dialogs
// the clear flow opens over the clear dialog.
#include "game/game_controller.h"
#include "game/rule_texts.h"
#include "game/screen_texts.h"
#include "game/stage_loading.h"
#include "presentation/sound_controller.h"
#include "progress/review_api_controller.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;

}  // namespace

void GameController::PushRuleDialog() {
  SoundController::PlaySE(SEtype::Select);
  if (!stageData || stageMissing_) return;
  const bool japanese = IsJapanese();
  const RuleTexts texts = BuildRuleTexts(*stageData, japanese, StageTitleResource(japanese), Localized);
  for (engine::Text* t : {gamerule_title, gamerule2_title}) SetText(t, texts.title);
  for (engine::Text* t : {gamerule_msg1, gamerule2_msg1}) SetText(t, texts.kind);
  for (engine::Text* t : {gamerule_msg2, gamerule2_msg2}) SetText(t, texts.goal);
  for (engine::Text* t : {gamerule_msg3, gamerule2_msg3}) SetText(t, texts.task);
  const bool digits = stageData->form == board::kFormDigit || stageData->form == board::kFormSimpleDigit;
  Present(digits ? ruleDialog : ruleDialog2, Layer::Shadow);
}

void GameController::ShowInfoDialog(engine::GameObject* dialog, const std::string& title, const std::string& msg) {
  ShowClearDialogNoAd();
  SetChildText(dialog, "Title", title);
  SetChildText(dialog, "Message1", msg);
  Present(dialog, Layer::Shadow2);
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

void GameController::PushReviewAnime() { SoundController::PlaySE(SEtype::Select); }

}  // namespace game
