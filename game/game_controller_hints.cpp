// Hints on the game screen: spending one, the get-hints dialogs, rewarded videos and the two
// dialogs that announce a hint received.
#include "board/core/stage_solver.h"
#include "game/game_controller.h"
#include "game/hint_badge.h"
#include "game/screen_texts.h"
#include "progress/player_texts.h"
#include "presentation/sound_controller.h"
#include "progress/save_controller.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;
using progress::SaveController;

}  // namespace

void GameController::PushHint() {
  progress::Player& player = SaveController::player;
  if (player.hints <= 0) {
    SoundController::PlaySE(SEtype::Select);
    ShowHintSupplyDialog();
    return;
  }
  if (!stageData || !dragCont || stageMissing_) return;
  // A stored answer that is not the stage's count of steps away has no step to show.
  if (!board::ReachableInExactCount(*stageData, stageData->initial, stageData->answer)) return;
  SoundController::PlaySE(SEtype::Hint);
  if (dragCont->hintButton) dragCont->hintButton->interactable = false;
  player.hints -= 1;
  SaveController::Save();
  RefreshHintBadge(player.hints);
  StartRoutine(dragCont->ShowHint(stageData));
}

void GameController::ShowHintSupplyDialog() { ShowHintSupply(kOverBoard); }

void GameController::ShowHintSupplyDialog2() { ShowHintSupply(kOverClear); }

void GameController::ShowHintSupply(HintSupplyPlace place) {
  SoundController::PlaySE(SEtype::Select);
  const HintSupplyDialog& d = hintSupply[place];
  SetText(d.count, std::to_string(SaveController::player.hints));
  SetText(d.status, "");
  Present(d.dialog, kSupplyLayer[place]);
}

void GameController::PushMovie() {
  SoundController::PlaySE(SEtype::Select);
  if (auto problem = RewardedVideoProblem(admob)) {
    ShowAdUnavailable(*problem);
    return;
  }
  for (const HintSupplyDialog& d : hintSupply) SetText(d.status, "");
  // Quiet while the video plays; then the player's own sound setting again (switching it on
  // would overwrite a player's choice of silence).
  const bool soundWasOn = SoundController::IsOn();
  SoundController::OnOff(false);
  ShowRewardedVideo(admob);
  SoundController::OnOff(soundWasOn);
}

void GameController::ShowAdUnavailable(const std::string& key) {
  const std::string text = Localized(key);
  for (const HintSupplyDialog& d : hintSupply) SetText(d.status, text);
}

// The reward event comes from the ad service's thread through the ad controller, which hands it
// to the main thread; taking the reward clears it, so each video watched to its end gives
// exactly one hint.
void GameController::GrantVideoReward() {
  if (!TakeEarnedReward(admob)) return;
  progress::Player& player = SaveController::player;
  SetText(hintSupply[kOverBoard].count, std::to_string(player.hints + 1));
  player.hints += 1;
  SaveController::Save();
  ShowHintDialog();
}

void GameController::ShowHintDialog0() { ShowHintNews(kFromClear); }

void GameController::ShowHintDialog() { ShowHintNews(kFromVideo); }

void GameController::ShowHintNews(HintSource source) {
  SoundController::PlaySE(SEtype::Hint);
  const int hints = SaveController::player.hints;
  // The header shows the new count at once, not only from the next stage on.
  RefreshHintBadge(hints);
  for (const HintSupplyDialog& d : hintSupply) SetText(d.count, std::to_string(hints));
  const HintNewsDialog& news = hintNews[source];
  SetText(news.title, Localized("review_title5"));
  SetText(news.msg, progress::FillPlaceholders(Localized("review_msg5"), {std::to_string(hints)}));
  Present(news.dialog, kNewsLayer[source]);
}

}  // namespace game
