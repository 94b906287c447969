#include "menus/index_controller.h"

#include "engine/application.h"
#include "engine/back_key.h"
#include "engine/world.h"
#include "framework/admobs.h"
#include "framework/app_initializer.h"
#include "framework/config/app_config.h"
#include "menus/dialog_presentation.h"
#include "menus/level_controller.h"
#include "menus/menu_texts.h"
#include "menus/stage_controller.h"
#include "platform/services/store_pages.h"
#include "presentation/sound_controller.h"
#include "progress/present_wait.h"
#include "progress/ranking_utility.h"
#include "progress/save_controller.h"

namespace menus {
namespace {

using presentation::SEtype;
using presentation::SoundController;
using progress::SaveController;

}  // namespace

const int IndexController::kPresentWait = progress::Player::kPresentWait;

void IndexController::Awake() {
  DefineOperation("SetAlpha", [this](const engine::Params& p) { SetAlpha(p.Get<float>("alpha")); });
  DefineOperation("SetAlpha2", [this](const engine::Params& p) { SetAlpha2(p.Get<float>("alpha")); });
  // Open dialogs, the services' screens and a fade take the key before the screen.
  engine::BackKeyTaker::Add(gameObject(), engine::BackKeyLayer::Screen, [this] { OnBack(); });

  SaveController::Player& player = SaveController::player;
  const std::string version = engine::Application::Version();
  if (player.stageVersion.empty()) {
    player.stageVersion = version;
    SaveController::Save();
  }
  if (!player.curVersion.empty() && player.curVersion != version) {
    SoundController::PlaySE(SEtype::Hint);
    player.hints += kUpdateGift;
    SaveController::Save();
    SetText(thanks_title, Localized("thanks_title"));
    SetText(thanks_msg, Localized("thanks_msg", std::to_string(kUpdateGift)));
    OpenDialog(*this, "SetAlpha", thanksDialog);
  }
  player.curVersion = version;
  SaveController::Save();
  FindAdController();
}

void IndexController::Start() { StartRoutine(StartRoutineOfScreen()); }

engine::Routine IndexController::StartRoutineOfScreen() {
  if (soundBtnImage) soundBtnImage->sprite = soundBtnSprites[SoundController::IsOn() ? 1 : 0];
  if (btnDailyPsesent) {
    if (progress::PresentWait::SecondsLeft() <= 0) {
      btnDailyPsesent->interactable = true;
      SetText(txtDailyPresent, "");
    } else {
      btnDailyPsesent->interactable = false;
    }
  }
  SoundController::PlayBGM(true);
  co_await engine::NextFrame{};
}

void IndexController::Update() {
  GrantVideoHint();
  SetText(hintsLine, Localized("menu_hints", std::to_string(SaveController::player.hints)));
}

void IndexController::PushSound() {
  if (SoundController::IsOn()) {
    SoundController::OnOff(false);
    if (soundBtnImage) soundBtnImage->sprite = soundBtnSprites[0];
  } else {
    SoundController::OnOff(true);
    if (soundBtnImage) soundBtnImage->sprite = soundBtnSprites[1];
  }
}

void IndexController::PushDairyPresent() {
  if (btnDailyPsesent) btnDailyPsesent->interactable = false;
  progress::PresentWait::Start();
  SaveController::player.hints += 1;
  SaveController::Save();
  SoundController::PlaySE(SEtype::Hint);
  SetText(top_bonus, Localized("top_bonus"));
  SetText(review_msg5, Localized("review_msg5", std::to_string(SaveController::player.hints)));
  OpenDialog(*this, "SetAlpha", dairyPresentDialog);
}

void IndexController::FindAdController() { admob = framework::Admobs::Find(world()); }

void IndexController::PushMovie() {
  SoundController::PlaySE(SEtype::Select);
  SoundController::pause();
  // With no video loaded (no fill, a load error) the player is told so and
  // the button stays as it is, to be tried again later.
  const bool ready = admob && world().IsAlive(admob) && admob->rewardedAd && admob->rewardedAd->IsLoaded();
  if (ready) admob->RewardShow();
  SoundController::resume();
  if (!ready) {
    SetText(movie_msg, Localized("movie_not_ready"));
    OpenDialog(*this, "SetAlpha", movieDialog);
  }
}

void IndexController::GrantVideoHint() {
  if (!admob || !world().IsAlive(admob) || !admob->TakeReward()) return;
  SaveController::player.hints += 1;
  SaveController::Save();
  ShowHintDialog();
}

void IndexController::ShowHintDialog() {
  SoundController::PlaySE(SEtype::Hint);
  SetText(hint_title, Localized("review_title5"));
  SetText(hint_msg, Localized("review_msg5", std::to_string(SaveController::player.hints)));
  SetText(hint_count, std::to_string(SaveController::player.hints));
  OpenDialog(*this, "SetAlpha2", hintDialog);
}

void IndexController::PushRanking() { progress::RankingUtility::ShowLeaderboardUI(); }

void IndexController::PushAchivement() { progress::RankingUtility::ShowAchievementsUI(); }

void IndexController::PushSocialBtn() {
  const Quorvel::StoreConfig& store = Quorvel::AppConfig::Require().Store;
  const bool iPhone = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer;
  services::StorePages::Open(iPhone ? store.IOSAppPage : store.AndroidAppPage);
}

void IndexController::CloseDialog(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  FadeShade(*this, "SetAlpha", kShadeAlpha, 0);
  if (dialog) dialog->SetActive(false);
}

void IndexController::CloseDialog3(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  FadeShade(*this, "SetAlpha2", kShadeAlpha, 0);
  if (dialog) dialog->SetActive(false);
}

void IndexController::PushQuit() {
  SoundController::PlaySE(SEtype::Select);
  // The main loop ends after this frame and tells every component the game
  // quits: the start-up object stamps the exit time and saves then.
  engine::Application::Quit(0);
}

void IndexController::OnBack() {
  SoundController::PlaySE(SEtype::Select);
  if (stageCont && IsOpen(stageCont->stageObj) && levelCont) {
    levelCont->CloseStageSelect();
  } else if (levelCont && IsOpen(levelCont->levelObj)) {
    levelCont->CloseLevelList();
  } else {
    OpenDialog(*this, "SetAlpha", quitDialog);
  }
}

void IndexController::SetAlpha(float alpha) { SetShadeAlpha(shadow, alpha); }

void IndexController::SetAlpha2(float alpha) { SetShadeAlpha(shadow2, alpha); }

}  // namespace menus
