#include "game/solution_controller.h"

#include "board/core/slot_layout.h"
#include "board/dialog_timing.h"
#include "board/match_templates.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "game/screen_texts.h"
#include "game/worker_jobs.h"
#include "progress/player_texts.h"
#include "presentation/sound_controller.h"

namespace game {
namespace {

// The dot on a moved match: the ink of the screen's header, about a match's thickness wide.
constexpr float kMovedDotSize = 0.16f;
constexpr engine::Color kMovedDotColour{0.08f, 0.14f, 0.16f, 1.0f};

using presentation::SEtype;
using presentation::SoundController;

// How long the board's shade takes to lift before the solutions and to fall after them.
constexpr float kShadeTime = 0.3f;

}  // namespace

void SolutionController::StageLoaded(const board::Stage& stage) {
  ClearView();
  stage_ = std::make_shared<const board::Stage>(stage);
  solutions_.reset();
  playerFigure_.reset();
  // The worker has its own copy of the stage: the screen may load another one meanwhile.
  job_.Start<SolveJob>({stage, workLimit});
  RefreshClearLine();
}

void SolutionController::ClearDialogOpened(const board::Bits& playerFigure, int hintsThatSolved) {
  playerFigure_ = playerFigure;
  hintsThatSolved_ = hintsThatSolved;
  RefreshClearLine();
}

void SolutionController::Update() {
  if (showing_)
    for (const char* key : {"return", "space", "keypad enter"})
      if (world().input.TakeKeyDown(key)) NextSolution();
  if (std::optional<StageSolutions> result = job_.Take()) {
    solutions_ = std::move(result);
    RefreshClearLine();
  }
}

void SolutionController::OnDestroy() {
  job_.Cancel();
  ClearView();
}

void SolutionController::RefreshClearLine() {
  const bool known = solutions_ && !solutions_->gaveUp;
  if (clearSolutionsButton) {
    const bool others = known && playerFigure_ && !showing_ && solutions_->endStates.size() > 1;
    clearSolutionsButton->gameObject()->SetActive(others);
  }
  if (!clearSolutionText) return;
  if (!playerFigure_ || !stage_) {
    SetText(clearSolutionText, "");
    return;
  }
  // Whether it is the stored answer needs no solve; the count does.
  const bool stored = SameFigure(*playerFigure_, stage_->answer);
  // The hints found it, not the player: say so, not that the player found our answer.
  std::string line = hintsThatSolved_ == 1 ? Localized("clear_solved_with_hint")
                     : hintsThatSolved_ > 1
                         ? progress::FillPlaceholders(Localized("clear_solved_with_hints"), {std::to_string(hintsThatSolved_)})
                         : Localized(stored ? "clear_found_stored" : "clear_found_other");
  if (!solutions_) {
    line += "\n" + Localized("clear_solutions_counting");
  } else if (known) {
    const int number = SolutionNumber(*solutions_, *playerFigure_);
    const int count = static_cast<int>(solutions_->endStates.size());
    // A figure the search did not list (it never should be) still gets the count.
    line += "\n" + progress::FillPlaceholders(Localized("clear_solution_of"),
                              {number > 0 ? std::to_string(number) : "?", std::to_string(count)});
  }
  SetText(clearSolutionText, line);
}

void SolutionController::PushShowSolutions() {
  if (showing_ || !solutions_ || solutions_->gaveUp || !playerFigure_ || !dragCont) return;
  SoundController::PlaySE(SEtype::Select);
  showing_ = true;
  RefreshClearLine();
  if (clearDialog) clearDialog->SetActive(false);
  // The shade lifts but keeps catching presses: they go to NextSolution, not to the board.
  FadeShade(board::kDialogShadeAlpha, 0);
  hidden_.clear();
  for (engine::Transform* child : dragCont->transform().children()) {
    if (!child->gameObject()->activeSelf()) continue;
    child->gameObject()->SetActive(false);
    hidden_.push_back(child->gameObject());
  }
  const int number = SolutionNumber(*solutions_, *playerFigure_);
  others_.clear();
  for (int i = 0; i < static_cast<int>(solutions_->endStates.size()); ++i)
    if (i + 1 != number) others_.push_back(i);
  shownNow_ = 0;
  if (others_.empty()) {
    returning_ = true;
    StartRoutine(BackToTheDialog());
    return;
  }
  ShowSolution();
}

void SolutionController::FadeShade(float from, float to) {
  if (!dragCont || !dragCont->shadow) return;
  engine::TweenOptions fade{.time = kShadeTime};
  fade.onUpdate = [this](float alpha) {
    if (dragCont && dragCont->shadow) dragCont->shadow->color.a = alpha;
  };
  world().tweens.Value(gameObject(), from, to, fade);
}

void SolutionController::NextSolution() {
  if (!showing_ || returning_) return;
  SoundController::PlaySE(SEtype::Select);
  if (++shownNow_ < others_.size()) return ShowSolution();
  returning_ = true;
  StartRoutine(BackToTheDialog());
}

void SolutionController::ShowSolution() {
  const int count = static_cast<int>(solutions_->endStates.size());
  const int i = others_[shownNow_];
  LayOut(solutions_->endStates[i]);
  const std::string which =
      progress::FillPlaceholders(Localized("clear_solution_of"), {std::to_string(i + 1), std::to_string(count)});
  // Each stays until the player has looked: the caption says what the next press does.
  const bool last = shownNow_ + 1 == others_.size();
  SetText(solutionCaption, progress::FillPlaceholders(Localized(last ? "solution_then_back" : "solution_then_next"), {which}));
  if (solutionCaptionObj) solutionCaptionObj->SetActive(true);
  SoundController::PlaySE(SEtype::Move);
}

engine::Routine SolutionController::BackToTheDialog() {
  // Back to the player's own figure, and the dialog over it.
  ClearView();
  if (solutionCaptionObj) solutionCaptionObj->SetActive(false);
  for (engine::GameObject* go : hidden_)
    if (world().IsAlive(go)) go->SetActive(true);
  hidden_.clear();
  FadeShade(0, board::kDialogShadeAlpha);
  co_await engine::WaitForSeconds{kShadeTime};
  showing_ = false;
  returning_ = false;
  if (clearDialog) clearDialog->SetActive(true);
  RefreshClearLine();
}

void SolutionController::LayOut(const board::Bits& figure) {
  ClearView();
  if (!stage_ || !dragCont) return;
  board::Stage shown = *stage_;
  shown.initial = figure;
  const board::StageLayout layout = board::LayOutStage(shown);
  const engine::Transform& boardAt = dragCont->transform();
  for (const board::LayoutEntry& e : layout.entries) {
    const bool slot = e.kind == board::SlotKind::Slot;
    const bool before = slot && board::DragController::HasBit(stage_->initial, {e.row, e.bit});
    if (slot && !e.has_match && !before) continue;
    // Matches the solution keeps look as at the start, matches it puts somewhere new look moved,
    // and the places it empties keep their outline.
    const char* look = !slot ? "Matches/matchB" : !e.has_match ? "Matches/matchC" : before ? "Matches/matchA" : "Matches/matchE";
    engine::GameObject* go = world().Instantiate(look);
    if (auto* collider = go->GetComponent<engine::BoxCollider2D>()) collider->raycastTarget = false;
    go->transform.SetParent(boardAt.parent(), false);
    const engine::Vec3 at = boardAt.localPosition;
    go->transform.localPosition = {at.x + e.x, at.y + e.y, 0};
    go->transform.localScale = {layout.match_scale, layout.match_scale, layout.match_scale};
    if (e.rotation != 0) go->transform.Rotate(static_cast<float>(e.rotation));
    view_.push_back(go);
    if (slot && e.has_match && !before) {
      // A moved match also differs by shape, not by its tint alone: a dot sits on its middle
      // (made after the match, it is drawn over it).
      engine::GameObject* dot = world().CreateObject("MovedMatchDot");
      dot->transform.SetParent(boardAt.parent(), false);
      dot->transform.localPosition = go->transform.localPosition;
      const float size = kMovedDotSize * layout.match_scale;
      dot->AddComponent<engine::SpriteRenderer>("circle", size, size)->color = kMovedDotColour;
      view_.push_back(dot);
    }
  }
}

void SolutionController::ClearView() {
  for (engine::GameObject* go : view_)
    if (world().IsAlive(go)) world().Destroy(go);
  view_.clear();
}

}  // namespace game
