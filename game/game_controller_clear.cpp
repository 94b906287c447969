// The clear flow on the screen: the clear recorded and saved the moment the board reports the
// goal, then the goal banner, the board's celebration, and the dialog chosen at the record.
#include <utility>

#include "board/dialog_timing.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/clear_flow.h"
#include "game/game_controller.h"
#include "game/screen_texts.h"
#include "game/solution_controller.h"
#include "progress/player_texts.h"
#include "presentation/sound_controller.h"
#include "progress/ranking_utility.h"
#include "progress/save_controller.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;
using progress::SaveController;

std::string WithNumber(const std::string& key, int number) { return progress::FillPlaceholders(Localized(key), {std::to_string(number)}); }

}  // namespace

void GameController::CompleteGoal() {
  // The clear is saved before anything of it plays: a player who leaves during the banner or
  // the celebration keeps it.
  RecordClear();
  if (dragCont) dragCont->WhenCelebrated([this] { OpenClearDialog(); });
  tutorialOn = false;
  HideTutorial();
  SoundController::StopBGM(false);
  goalSoundPlayed_ = false;
  goalRoutine_ = StartRoutine(GoalAnimation());
}

void GameController::RecordClear() {
  if (playingDaily()) {
    RecordDailyClear();
    return;
  }
  progress::Player& player = SaveController::player;
  const int level = session->level;
  const ClearRecord record = game::RecordClear(player, level, session->stage);
  clear_ = record;
  levelCompleted = record.levelCompleted;
  dialogDepth = record.hintDeferred ? 1 : 0;
  if (record.hintDeferred) SaveController::HoldHint();  // saved with the clear
  if (record.firstClear) allClear = record.allStages;
  SaveController::Save();
  if (record.firstClear) {
    progress::RankingUtility::ReportProgress(level + 1, record.stagesOfLevel, record.allStages);
    progress::RankingUtility::ReportScore(record.allStages);
  }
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
  return SlideBanner(
      endAnimeObj, {.before = 0.3f, .slide = endAnimeSpeed, .stay = endAnimeWaitTime},
      [this] {
        SoundController::PlaySE(SEtype::Clear);
        goalSoundPlayed_ = true;
      },
      [this] {
        if (dragCont) dragCont->StartCelebration();
      });
}

void GameController::OpenClearDialog() {
  // Only shows what RecordClear saved at the goal.
  if (!clear_) return;
  const ClearRecord record = *std::exchange(clear_, std::nullopt);
  const progress::Player& player = SaveController::player;
  switch (record.dialog) {
    case ClearDialogKind::Daily: return OpenDailyClearDialog();
    case ClearDialogKind::Announcement: return Announce("review_title1", "review_msg1", record.level + 1);
    case ClearDialogKind::HintReward:
      ShowClearDialogNoAd();
      ShowHintDialog0();
      return;
    case ClearDialogKind::Review:
      return ShowReviewDialog(reviewDialog, Localized("review_title3"), WithNumber("review_msg3", player.hints),
                              Localized("review_commsg"), Localized("levellock_btn1"));
    case ClearDialogKind::Lucky:
      return ShowLuckyDialog(luckyDialog, Localized("review_title6"), WithNumber("review_msg6", player.hints));
    case ClearDialogKind::Plain: return ShowClearDialog();
  }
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
  if (solutions && dragCont) solutions->ClearDialogOpened(dragCont->State().curBits());
  SetChildText(clearDialogNoAd, "clearDailyText", "");
  PresentClearDialog();
}

}  // namespace game
