// The clear flow on the screen: the clear recorded and saved the moment the board reports the
// goal, then the goal banner, the board's celebration, and the dialog chosen at the record.
#include <utility>

#include "board/dialog_timing.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/clear_counts.h"
#include "game/clear_flow.h"
#include "game/clear_dialog_rows.h"
#include "game/game_controller.h"
#include "game/screen_texts.h"
#include "game/solution_controller.h"
#include "progress/player_texts.h"
#include "presentation/sound_controller.h"
#include "progress/ranking_utility.h"
#include "progress/save_controller.h"
#include "progress/stage_numbers.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;
using progress::SaveController;


bool AllStagesCleared() {
  return ClearedStagesOfAllLevels(SaveController::player) >= progress::kLevels * progress::kStagesPerLevel;
}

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
  // A dialog opened while the solving match flew (pause, the rules) keeps the screen: the banner,
  // the celebration and the clear dialog wait for it to close.
  auto celebrate = [this] { goalRoutine_ = StartRoutine(GoalAnimation()); };
  if (dialogs) {
    dialogs->WhenNoneOpen(celebrate);
  } else {
    celebrate();
  }
}

void GameController::RecordClear() {
  if (playingDaily()) {
    RecordDailyClear();
    return;
  }
  if (playingReceived()) {
    RecordReceivedClear();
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

// Cuts the clear short by ending the banner routine and its tween, then has dragCont skip the
// celebration. Does nothing without a dragCont or when no celebration is under way.
void GameController::SkipClear() {
  if (!dragCont || !dragCont->CelebrationUnderWay()) return;
  if (goalRoutine_) StopRoutine(goalRoutine_);
  goalRoutine_ = 0;
  // The banner leaves at once; its slide out would have started the celebration.
  if (endAnimeObj) {
    world().tweens.Stop(endAnimeObj);
    endAnimeObj->transform.localPosition.x = 10;
  }
  // A skip before the banner has settled means GoalAnimation never reached its own sound, so it is
  // played here; the flag keeps one clear from sounding twice.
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
    case ClearDialogKind::Received: return OpenReceivedClearDialog();
    case ClearDialogKind::Announcement: return ShowLevelEnd(record);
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

void GameController::ShowClearDialog() { ShowClearDialogNoAd(); }

void GameController::ShowLevelEnd(const ClearRecord& record) {
  ShowClearDialogNoAd();
  // The level that completes the last of all says so, the greater news.
  std::string news = AllStagesCleared() ? Localized("all_stages_cleared") : WithNumber("review_msg1", record.level + 1);
  if (record.hintGiven) {
    news += (IsJapanese() ? "" : " ") + WithNumber("review_msg5", SaveController::player.hints);
    RefreshHintBadge(SaveController::player.hints);
    for (const HintSupplyDialog& d : hintSupply) SetText(d.count, std::to_string(SaveController::player.hints));
    SoundController::PlaySE(SEtype::Hint);
  }
  SetText(clearText, Localized("review_title1"));
  ShowClearNews(news);
}

void GameController::ShowClearNews(const std::string& news) {
  SetText(clearNews, news);
  if (clearStar) clearStar->SetActive(false);
  PlaceClearRows(kClearRowsWithNews);
}

void GameController::PlaceClearRows(const ClearDialogRows& rows) {
  auto placeAt = [](engine::Component* part, float y) {
    if (part) part->transform().localPosition.y = y;
  };
  placeAt(clearText, rows.title);
  if (solutions) {
    placeAt(solutions->clearSolutionText, rows.solution);
    placeAt(solutions->clearSolutionsButton, rows.others);
  }
  placeAt(clearNextButton, rows.next);
  for (engine::Button* b : {clearRetryButton, clearHomeButton, clearShareButton}) placeAt(b, rows.buttons);
}

void GameController::ShowClearDialogNoAd() {
  SetText(clearNews, "");
  if (clearStar) clearStar->SetActive(true);
  PlaceClearRows(kPlainClearRows);
  SetText(clearText, clearTitle[engine::Random::Shared().Range(0, static_cast<int>(clearTitle.size()))]);
  if (clearNextButton) clearNextButton->gameObject()->SetActive(true);
  // After the last stage Next can only go back to the level list: say why there is no next.
  if (!playingDaily() && !playingReceived() && session->level == progress::kLevels - 1 && session->stage == progress::kStagesPerLevel - 1) {
    ShowClearNews(Localized(AllStagesCleared() ? "all_stages_cleared" : "last_stage_next"));
  }
  if (solutions && dragCont)
    solutions->ClearDialogOpened(dragCont->State().curBits(), dragCont->SolvedByHint() ? hintsUsed_ : 0);
  SetChildText(clearDialogNoAd, "clearDailyText", "");
  PresentClearDialog();
}

}  // namespace game
