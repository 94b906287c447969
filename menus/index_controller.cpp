/*
 * Runs the home screen's buttons, gifts and back key around the saved player's hint count. Awake
 * settles the version gift and looks up the ad controller, Start's routine sets the sound and
 * present buttons, and Update collects a video's reward. Each of the three gains of hints changes
 * SaveController::player, saves, and then opens its dialog through the dialog stack, a step that
 * is skipped when no stack is set.
 */
#include "menus/index_controller.h"

#include "engine/application.h"
#include "engine/back_key.h"
#include "engine/world.h"
#include "framework/admobs.h"
#include "framework/app_initializer.h"
#include "framework/config/app_config.h"
#include "menus/level_controller.h"
#include "menus/menu_texts.h"
#include "menus/stage_controller.h"
#include "presentation/sound_controller.h"
#include "progress/present_wait.h"
#include "progress/ranking_utility.h"
#include "progress/save_controller.h"
#include "progress/store_page.h"

namespace menus {
namespace {

using presentation::SEtype;
using presentation::SoundController;
using progress::SaveController;

}  // namespace

const int IndexController::kPresentWait = progress::Player::kPresentWait;

void IndexController::Awake() {
  // The alpha setters are registered by name so that a fade can drive each shade through a
  // one-argument operation.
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
  // An empty curVersion means no version was recorded yet, as in a new save, and earns no gift.
  // With 1.0 stored and 1.1 running, 3 hints become 8; the test is for a difference, so a step
  // back to an older version counts too.
  if (!player.curVersion.empty() && player.curVersion != version) {
    SoundController::PlaySE(SEtype::Hint);
    player.hints += kUpdateGift;
    SaveController::Save();
    SetText(thanks_title, Localized("thanks_title"));
    SetText(thanks_msg, Localized("thanks_msg", std::to_string(kUpdateGift)));
    OpenOverShadow(thanksDialog);
  }
  // The version is stored after the comparison above, so the next start with the same version
  // finds them equal and gives no second gift.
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
  // The button is locked and the wait started before the hint is added, so a second press finds
  // the button disabled.
  if (btnDailyPsesent) btnDailyPsesent->interactable = false;
  progress::PresentWait::Start();
  SaveController::player.hints += 1;
  SaveController::Save();
  SoundController::PlaySE(SEtype::Hint);
  SetText(top_bonus, Localized("top_bonus"));
  SetText(review_msg5, Localized("review_msg5", std::to_string(SaveController::player.hints)));
  OpenOverShadow(dairyPresentDialog);
}

void IndexController::FindAdController() { admob = framework::Admobs::Find(world()); }

void IndexController::PushMovie() {
  SoundController::PlaySE(SEtype::Select);
  SoundController::pause();
  // With no video loaded (no fill, a load error) the player is told so and
  // the button stays as it is, to be tried again later.
  const bool ready = admob && world().IsAlive(admob) && admob->rewardedAd && admob->rewardedAd->IsLoaded();
  // The test above reaches rewardedAd through a pointer it has first found set and alive, because
  // admob is a plain pointer that does not follow the object's destruction.
  if (ready) admob->RewardShow();
  SoundController::resume();
  if (!ready) {
    SetText(movie_msg, Localized("movie_not_ready"));
    OpenOverShadow(movieDialog);
  }
}

void IndexController::GrantVideoHint() {
  // TakeReward stands last, so it is not called on a null or destroyed controller. Each true it
  // returns is worth one hint; a false just means that Update asks again in the next frame.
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
  // This dialog lies over shadow2, unlike the others here, which open over shadow through
  // OpenOverShadow.
  if (dialogs) dialogs->Push(hintDialog, shadow2);
}

void IndexController::PushRanking() { progress::RankingUtility::ShowLeaderboardUI(); }

void IndexController::PushAchivement() { progress::RankingUtility::ShowAchievementsUI(); }

void IndexController::PushSocialBtn() {
  progress::OpenAppPage();
}

void IndexController::OpenOverShadow(engine::GameObject* dialog) {
  if (dialogs) dialogs->Push(dialog, shadow);
}

// Both close through the dialog stack; the shade is the one the dialog was pushed with.
void IndexController::CloseDialog(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  if (dialogs) dialogs->Pop(dialog);
}

void IndexController::CloseDialog3(engine::GameObject* dialog) {
  SoundController::PlaySE(SEtype::Select);
  if (dialogs) dialogs->Pop(dialog);
}

void IndexController::PushQuit() {
  SoundController::PlaySE(SEtype::Select);
  // The main loop ends after this frame and tells every component the game
  // quits: the start-up object stamps the exit time and saves then.
  engine::Application::Quit(0);
}

void IndexController::OnBack() {
  SoundController::PlaySE(SEtype::Select);
  // The stage grid is tested first because the level list can still be active beneath it; testing
  // the list first would close it and go home straight from the grid.
  if (stageCont && stageCont->stageObj && stageCont->stageObj->activeSelf() && levelCont) {
    levelCont->CloseStageSelect();
  } else if (levelCont && levelCont->levelObj && levelCont->levelObj->activeSelf()) {
    levelCont->CloseLevelList();
  } else {
    OpenOverShadow(quitDialog);
  }
}

void IndexController::SetAlpha(float alpha) { presentation::SetShadeAlpha(shadow, alpha); }

void IndexController::SetAlpha2(float alpha) { presentation::SetShadeAlpha(shadow2, alpha); }

}  // namespace menus
