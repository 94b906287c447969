#include "menus/maker_controller.h"

#include <cstdio>
#include <utility>

#include "board/core/equation_text.h"
#include "board/core/share_code.h"
#include "board/core/stage_difficulty.h"
#include "engine/clipboard.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/received_puzzle.h"
#include "menus/menu_texts.h"
#include "menus/text_field.h"
#include "presentation/button_content_down.h"
#include "presentation/sound_controller.h"
#include "progress/player_texts.h"
#include "progress/puzzle_shelf.h"

namespace menus {
namespace {

using presentation::SEtype;
using presentation::SoundController;

constexpr engine::Color kChosen{0.93f, 0.55f, 0.20f, 1};
constexpr engine::Color kOffered{0.62f, 0.68f, 0.70f, 1};
constexpr int kOperations[3] = {board::kOperationMove, board::kOperationAdd, board::kOperationDelete};

// Colour a button's face; its press feedback keeps that colour as the face's own from now on.
void Tint(engine::Image* face, engine::Color color) {
  if (!face) return;
  face->color = color;
  engine::Transform* button = face->transform().parent();
  if (auto* feedback = button ? button->gameObject()->GetComponent<presentation::ButtonContentDown>() : nullptr)
    feedback->normalColor = color;
}

std::string OneDecimal(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

void MakerController::OnDestroy() { job_.Cancel(); }

void MakerController::PushOpen() {
  SoundController::PlaySE(SEtype::Select);
  if (notice) notice->text = "";
  Show();
  if (panel) panel->SetActive(true);
}

void MakerController::PushClose() {
  SoundController::PlaySE(SEtype::Select);
  if (panel) panel->SetActive(false);
}

void MakerController::Change(Choice next) {
  if (next == choice_) return;
  history_.push_back(choice_);
  const bool figureChanged = next.operation != choice_.operation || next.count != choice_.count ||
                             next.equation != choice_.equation;
  choice_ = std::move(next);
  if (notice) notice->text = "";
  if (figureChanged) StartCheck();
  Show();
}

void MakerController::PushOperation(int operation) {
  Choice next = choice_;
  next.operation = operation;
  next.answer.reset();
  next.laidAnswer.clear();
  Change(next);
}

void MakerController::PushCount(int count) {
  Choice next = choice_;
  next.count = count;
  next.answer.reset();
  next.laidAnswer.clear();
  Change(next);
}

void MakerController::PushAnswer(std::size_t index) {
  if (!checked_ || index >= checked_->check.solutions.size()) return;
  Choice next = choice_;
  next.answer = index;
  next.laidAnswer.clear();
  Change(next);
}

void MakerController::PushStartField() {
  typingAnswer_ = false;
  Show();
}

void MakerController::PushAnswerField() {
  typingAnswer_ = true;
  Show();
}

void MakerController::ReadLaidAnswer(Choice& next) const {
  next.answer.reset();
  if (next.laidAnswer.empty() || !checked_ || !checked_->start || checked_->check.solutions.empty()) return;
  const board::ParsedEquation laid = board::ParseEquation(next.laidAnswer, next.operation, next.count);
  if (!laid.stage) return;
  const board::LaidAnswerCheck verdict = board::CheckLaidAnswer(*checked_->start, checked_->check, laid.stage->initial);
  if (verdict.verdict == board::LaidAnswer::kSolution) next.answer = verdict.index;
}

void MakerController::PushUndo() {
  if (history_.empty()) return;
  const Choice before = choice_;
  choice_ = history_.back();
  history_.pop_back();
  if (before.operation != choice_.operation || before.count != choice_.count || before.equation != choice_.equation)
    StartCheck();
  if (notice) notice->text = "";
  Show();
}

void MakerController::StartCheck() {
  checked_.reset();
  job_.Cancel();
  if (choice_.equation.empty()) return;
  job_.Start([c = choice_](const std::atomic<bool>& stop) {
    Checked out;
    board::ParsedEquation parsed = board::ParseEquation(c.equation, c.operation, c.count);
    if (!parsed.stage) {
      out.parseError = parsed.error;
      return out;
    }
    out.start = std::move(parsed.stage);
    out.check = board::CheckMadeFigure(*out.start, board::kDefaultSolveWorkLimit, &stop);
    if (!out.check.solutions.empty())
      out.difficulty = board::StageDifficulty(*out.start, out.check.solutions.size());
    return out;
  });
}

void MakerController::Update() {
  if (std::optional<Checked> done = job_.Take()) {
    checked_ = std::move(done);
    Show();
  }
  if (job_.Running()) world().activity.WakeInRealtime(game::kProofPollSeconds);
  if (panel && panel->activeInHierarchy()) {
    Choice next = choice_;
    std::string& text = typingAnswer_ ? next.laidAnswer : next.equation;
    if (EditField(world().input, text, kMaxEquationBytes)) {
      if (typingAnswer_) {
        ReadLaidAnswer(next);
      } else {
        next.answer.reset();
        next.laidAnswer.clear();
      }
      Change(next);
    }
  }
}

void MakerController::Show() {
  if (field) field->text = choice_.equation + (typingAnswer_ ? "" : "_");
  if (answerField)
    answerField->text = choice_.laidAnswer.empty() && !typingAnswer_ ? Localized("maker_answer_hint")
                                                                    : choice_.laidAnswer + (typingAnswer_ ? "_" : "");
  if (fieldFace) fieldFace->color = typingAnswer_ ? kOffered : engine::Color{1, 1, 1, 1};
  if (answerFieldFace) answerFieldFace->color = typingAnswer_ ? engine::Color{1, 1, 1, 1} : kOffered;
  for (int i = 0; i < 3; ++i) {
    Tint(operationFaces[i], kOperations[i] == choice_.operation ? kChosen : kOffered);
    Tint(countFaces[i], i + 1 == choice_.count ? kChosen : kOffered);
  }
  std::string line;
  const std::vector<board::Bits>* solutions = nullptr;
  if (choice_.equation.empty()) {
    line = Localized("maker_prompt");
  } else if (!checked_) {
    line = Localized("maker_checking");
  } else if (!checked_->start) {
    line = Localized("maker_not_equation");
  } else if (checked_->check.problem != board::MadeFigureProblem::kNone) {
    line = Localized(std::string(board::MadeFigureProblemKey(checked_->check.problem)));
  } else {
    solutions = &checked_->check.solutions;
    line = progress::FillPlaceholders(Localized("maker_solutions"),
                                      {std::to_string(solutions->size()), OneDecimal(checked_->difficulty)});
    line += " " + Localized(choice_.answer ? "maker_picked" : "maker_pick");
    if (!choice_.laidAnswer.empty() && !choice_.answer) line = LaidAnswerText();
  }
  if (status) status->text = line;
  for (std::size_t i = 0; i < kShownAnswers; ++i) {
    const bool shown = solutions && i < solutions->size();
    if (answerButtons[i]) answerButtons[i]->gameObject()->SetActive(shown);
    if (!shown) continue;
    if (answerCaptions[i]) answerCaptions[i]->text = board::FormatEquation(*checked_->start, (*solutions)[i][0]);
    Tint(answerFaces[i], choice_.answer == i ? kChosen : kOffered);
  }
  // Nothing unproven is saved: the answer must be one the solver listed for this very figure.
  if (saveButton) saveButton->interactable = solutions && choice_.answer && *choice_.answer < solutions->size();
  if (undoButton) undoButton->interactable = !history_.empty();
}

std::string MakerController::LaidAnswerText() const {
  const board::ParsedEquation laid = board::ParseEquation(choice_.laidAnswer, choice_.operation, choice_.count);
  if (!laid.stage) return Localized("maker_not_equation");
  const board::LaidAnswerCheck verdict = board::CheckLaidAnswer(*checked_->start, checked_->check, laid.stage->initial);
  if (verdict.verdict == board::LaidAnswer::kUnreachable)
    return progress::FillPlaceholders(Localized("maker_answer_unreachable"), {std::to_string(choice_.count)});
  return Localized("maker_answer_not_solved");
}

void MakerController::PushSave() {
  if (!checked_ || !checked_->start || !choice_.answer || *choice_.answer >= checked_->check.solutions.size()) return;
  SoundController::PlaySE(SEtype::Select);
  const board::Stage made = board::WithAnswer(*checked_->start, checked_->check.solutions[*choice_.answer]);
  const board::EncodedShareCode code = board::EncodeShareCode(made);
  if (!code.code) {
    engine::Log::Warn("a proven puzzle has no code: " + code.error);
    if (notice) notice->text = Localized("maker_over_limits");
    return;
  }
  progress::PuzzleShelf shelf = progress::LoadPuzzleShelf();
  const bool kept = shelf.Add({.code = *code.code,
                               .name = choice_.equation,
                               .received = false,
                               .form = made.form,
                               .operation = made.operation,
                               .count = made.ope_num,
                               .difficulty = checked_->difficulty})
                        .has_value();
  if (!kept) {
    if (notice) notice->text = Localized("maker_full");
    return;
  }
  progress::StorePuzzleShelf(shelf);
  const bool copied = engine::TheClipboard().SetText(*code.code + " " + game::ShareLink(*code.code));
  if (notice)
    notice->text = progress::FillPlaceholders(Localized(copied ? "maker_saved" : "maker_saved_not_copied"), {*code.code});
}

}  // namespace menus
