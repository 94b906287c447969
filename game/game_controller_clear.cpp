// The clear flow: the goal banner, the clear recorded in the player record, and the dialog
// chosen for it.
#include <algorithm>

#include "board/dialog_timing.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/clear_counts.h"
#include "game/game_controller.h"
#include "game/screen_texts.h"
#include "game/solution_controller.h"
#include "progress/player_texts.h"
#include "menus/level_controller.h"
#include "menus/stage_controller.h"
#include "presentation/sound_controller.h"
#include "progress/ranking_utility.h"
#include "progress/save_controller.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;
using progress::SaveController;

// The lucky dialog comes with the ordinary clear that reaches this many clears.
constexpr int kLuckyClears = 16;

template <std::size_t N>
bool Contains(const std::array<int, N>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

std::string WithNumber(const std::string& key, int number) { return progress::FillPlaceholders(Localized(key), {std::to_string(number)}); }

}  // namespace

void GameController::CompleteGoal() {
  tutorialOn = false;
  HideTutorial();
  SoundController::StopBGM(false);
  goalSoundPlayed_ = false;
  goalRoutine_ = StartRoutine(GoalAnimation());
}

void GameController::SkipClear() {
  if (!dragCont || !dragCont->CelebrationUnderWay()) return;
  if (goalRoutine_) StopRoutine(goalRoutine_);
  goalRoutine_ = 0;
  // The banner leaves at once; its slide out would have started the celebration.
  if (endAnimeObj) {
    world().tweens.Stop(endAnimeObj);
    endAnimeObj->transform.localPosition.x = 10;
  }
  if (!goalSoundPlayed_) SoundController::PlaySE(SEtype::Clear);
  goalSoundPlayed_ = true;
  dragCont->SkipCelebration();
}

engine::Routine GameController::GoalAnimation() {
  SetText(endAnimeText, Localized("goal_banner"));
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
  goalSoundPlayed_ = true;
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

void GameController::OpenClearDialog() {
  if (playingDaily()) return OpenDailyClearDialog();
  progress::Player& player = SaveController::player;
  const int level = menus::LevelController::now;
  const int stage = menus::StageController::now;
  levelCompleted = false;
  player.clearCount += 1;
  dialogDepth = 0;

  const std::size_t slot = static_cast<std::size_t>(level * 100 + stage);
  bool ordinary = player.stars.at(slot) >= 0;  // a replay
  if (!ordinary) {
    const int n = ClearedStagesOfLevel(player, level) + 1;
    player.stars[slot] = 1;
    SaveController::Save();
    allClear = ClearedStagesOfAllLevels(player);
    progress::RankingUtility::ReportProgress(level + 1, n, allClear);
    progress::RankingUtility::ReportScore(allClear);
    const bool hintStage = Contains(menus::StageController::hintStages, stage + 1);
    const bool reviewStage = Contains(menus::StageController::reviewStages, stage + 1);

    if (n >= kStagesPerLevel) {
      levelCompleted = true;
      if (hintStage) dialogDepth = 1;
      Announce("review_title1", "review_msg1", level + 1);
    } else if (!reviewStage || player.isReview) {
      if (!hintStage) {
        ordinary = true;
      } else {
        ShowClearDialogNoAd();
        player.hints += 1;
        SaveController::Save();
        ShowHintDialog0();
      }
    } else {
      if (hintStage) dialogDepth = 1;
      ShowReviewDialog(reviewDialog, Localized("review_title3"), WithNumber("review_msg3", player.hints),
                       Localized("review_commsg"), Localized("levellock_btn1"));
    }
  }
  if (ordinary) {
    if (player.clearCount >= kLuckyClears) {
      player.clearCount = 0;
      ShowLuckyDialog(luckyDialog, Localized("review_title6"), WithNumber("review_msg6", player.hints));
    } else {
      ShowClearDialog();
    }
  }
  SaveController::Save();
}

void GameController::Announce(const std::string& titleKey, const std::string& msgKey, int number) {
  if (SaveController::player.isReview) {
    ShowInfoDialog(infoDialog, Localized(titleKey), WithNumber(msgKey, number));
  } else {
    ShowReviewDialog(reviewDialog, Localized(titleKey), WithNumber(msgKey, number), Localized("review_commsg"),
                     Localized("levellock_btn1"));
  }
}

void GameController::ShowClearDialog() { ShowClearDialogNoAd(); }

void GameController::ShowClearDialogNoAd() {
  SetText(clearText, clearTitle[engine::Random::Shared().Range(0, static_cast<int>(clearTitle.size()))]);
  if (clearNextButton) clearNextButton->gameObject()->SetActive(true);
  if (solutions && dragCont) solutions->ClearDialogOpened(dragCont->curBits);
  SetChildText(clearDialogNoAd, "clearDailyText", "");
  PresentClearDialog();
}

}  // namespace game
