#include "menus/maker_controller.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "board/core/equation_text.h"
#include "board/core/share_code.h"
#include "board/core/stage_difficulty.h"
#include "board/core/stage_generator.h"
#include "engine/clipboard.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/received_puzzle.h"
#include "menus/menu_texts.h"
#include "menus/text_field.h"
#include "presentation/button_content_down.h"
#include "progress/player_texts.h"
#include "progress/puzzle_shelf.h"

namespace menus {
namespace {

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

void ShowAll(const std::vector<engine::GameObject*>& parts, bool shown) {
  for (engine::GameObject* go : parts)
    if (go) go->SetActive(shown);
}

bool IsEquation(const board::MadeHeader& h) { return h.form == board::kFormDigit; }
bool IsShapes(const board::MadeHeader& h) { return h.form == board::kFormSquare || h.form == board::kFormTriangle; }

// A text with a count in it: its own wording for one ("1 solution"), another for more.
std::string Counted(const std::string& key, std::size_t count, std::vector<std::string> more) {
  if (count == 1) return progress::FillPlaceholders(Localized(key + "_one"), more);
  more.insert(more.begin(), std::to_string(count));
  return progress::FillPlaceholders(Localized(key), more);
}

// A choice with its answer forgotten: what a change of the figure leaves.
MakerController::Choice WithoutAnswer(MakerController::Choice c) {
  c.answer.reset();
  c.laidAnswer.clear();
  c.laidFigure.reset();
  return c;
}

}  // namespace

void MakerController::OnDestroy() {
  job_.Cancel();
  HomeDialog::OnDestroy();
}

void MakerController::PushOpen() {
  if (notice) notice->text = "";
  Show();
  ShowPanel(panel, true);
}

void MakerController::PushClose() { ShowPanel(panel, false); }

bool MakerController::SameFigure(const Choice& a, const Choice& b) {
  return a.header == b.header && a.equation == b.equation && a.start == b.start;
}

void MakerController::Change(Choice next) {
  if (next == choice_) return;
  history_.push_back(choice_);
  const bool figureChanged = !SameFigure(next, choice_);
  choice_ = std::move(next);
  if (notice) notice->text = "";
  if (figureChanged) StartCheck();
  Show();
}

void MakerController::PushForm(int form) {
  if (form == choice_.header.form) return;
  Choice next = WithoutAnswer(choice_);
  next.header.form = form;
  next.start.clear();
  next.header.width = std::clamp(next.header.width, 1, std::max(1, board::MaxMadeWidth(form)));
  next.header.height =
      std::clamp(next.header.height, board::MinMadeHeight(form), std::max(1, board::MaxMadeHeight(form)));
  layingAnswer_ = false;
  Change(next);
}

void MakerController::PushMeasure(Measure measure, int step) {
  Choice next = WithoutAnswer(choice_);
  board::MadeHeader& h = next.header;
  switch (measure) {
    case Measure::kWidth: h.width = std::clamp(h.width + step, 1, board::MaxMadeWidth(h.form)); break;
    case Measure::kHeight:
      h.height = std::clamp(h.height + step, board::MinMadeHeight(h.form), board::MaxMadeHeight(h.form));
      break;
    case Measure::kShapes: h.shapes = std::clamp(h.shapes + step, 1, board::kMaxMadeShapes); break;
    case Measure::kDigits: h.digits = std::clamp(h.digits + step, 1, board::kMaxMadeDigits); break;
  }
  // A new size puts the slots elsewhere: the figure starts afresh (undo brings it back).
  if (measure != Measure::kShapes && !(h == choice_.header)) next.start.clear();
  Change(next);
}

void MakerController::PushOperation(int operation) {
  Choice next = WithoutAnswer(choice_);
  next.header.operation = operation;
  Change(next);
}

void MakerController::PushCount(int count) {
  Choice next = WithoutAnswer(choice_);
  next.header.count = count;
  Change(next);
}

void MakerController::PushAnswer(std::size_t index) {
  if (!checked_ || index >= checked_->check.solutions.size()) return;
  Choice next = WithoutAnswer(choice_);
  next.answer = index;
  if (!IsEquation(choice_.header)) layingAnswer_ = true;  // the board shows the answer picked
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

void MakerController::PushLayStart() {
  layingAnswer_ = false;
  Show();
}

void MakerController::PushLayAnswer() {
  layingAnswer_ = true;
  Show();
}

board::Bits MakerController::AnswerOnBoard() const {
  if (choice_.laidFigure) return *choice_.laidFigure;
  if (checked_ && choice_.answer && *choice_.answer < checked_->check.solutions.size())
    return checked_->check.solutions[*choice_.answer];
  return checked_ && checked_->start ? checked_->start->initial : choice_.start;
}

void MakerController::PushSlot(int row, int bit) {
  if (IsEquation(choice_.header) || row < 0 || bit < 0 || bit > 63) return;
  const auto toggle = [row, bit](board::Bits& bits) {
    if (bits.size() <= static_cast<std::size_t>(row)) bits.resize(row + 1, 0);
    bits[row] ^= 1ull << bit;
  };
  if (!layingAnswer_) {
    Choice next = WithoutAnswer(choice_);
    toggle(next.start);
    Change(next);
    return;
  }
  // Laying the answer by hand waits for the check of the start: it is told at once against it.
  if (!checked_ || !checked_->start || checked_->check.solutions.empty()) return;
  Choice next = choice_;
  board::Bits figure = AnswerOnBoard();
  toggle(figure);
  next.laidFigure = figure;
  ReadLaidAnswer(next);
  Change(next);
}

std::optional<board::Bits> MakerController::LaidAnswerFigure(const Choice& c) const {
  if (c.laidFigure) return board::MadeStage(c.header, *c.laidFigure).initial;
  if (c.laidAnswer.empty()) return std::nullopt;
  const board::ParsedEquation laid = board::ParseEquation(c.laidAnswer, c.header.operation, c.header.count);
  if (!laid.stage) return std::nullopt;
  return laid.stage->initial;
}

void MakerController::ReadLaidAnswer(Choice& next) const {
  next.answer.reset();
  if (!checked_ || !checked_->start || checked_->check.solutions.empty()) return;
  const std::optional<board::Bits> laid = LaidAnswerFigure(next);
  if (!laid) return;
  const board::LaidAnswerCheck verdict = board::CheckLaidAnswer(*checked_->start, checked_->check, *laid);
  if (verdict.verdict == board::LaidAnswer::kSolution) next.answer = verdict.index;
}

void MakerController::PushUndo() {
  if (history_.empty()) return;
  const Choice before = choice_;
  choice_ = history_.back();
  history_.pop_back();
  if (!SameFigure(before, choice_)) StartCheck();
  if (notice) notice->text = "";
  Show();
}

void MakerController::StartCheck() {
  checked_.reset();
  job_.Cancel();
  const bool equation = IsEquation(choice_.header);
  if (equation ? choice_.equation.empty() : choice_.start.empty()) return;
  job_.Start([c = choice_, equation](const std::atomic<bool>& stop) {
    Checked out;
    if (equation) {
      board::ParsedEquation parsed = board::ParseEquation(c.equation, c.header.operation, c.header.count);
      if (!parsed.stage) {
        out.parseError = parsed.error;
        return out;
      }
      out.start = std::move(parsed.stage);
    } else {
      out.start = board::MadeStage(c.header, c.start);
    }
    out.check = board::CheckMadeFigure(*out.start, board::kDefaultSolveWorkLimit, &stop);
    return out;
  });
}

void MakerController::Update() {
  if (std::optional<Checked> done = job_.Take()) {
    checked_ = std::move(done);
    Show();
  }
  WakeWhile(job_.Running());
  if (!panel || !panel->activeInHierarchy() || !IsEquation(choice_.header)) return;
  Choice next = choice_;
  std::string& text = typingAnswer_ ? next.laidAnswer : next.equation;
  if (!EditField(world().input, text, kMaxEquationBytes)) return;
  if (typingAnswer_) {
    ReadLaidAnswer(next);
  } else {
    next = WithoutAnswer(next);
  }
  Change(next);
}

void MakerController::ShowParts() {
  const board::MadeHeader& h = choice_.header;
  ShowAll(equationParts, IsEquation(h));
  ShowAll(boardParts, !IsEquation(h));
  ShowAll(shapeParts, IsShapes(h));
  ShowAll(numberParts, h.form == board::kFormSimpleDigit);
  const int measures[4] = {h.width, h.height, h.shapes, h.digits};
  const char* keys[4] = {"maker_width", "maker_height", "maker_shapes", "maker_digits"};
  for (int i = 0; i < 4; ++i)
    if (measureTexts[i]) measureTexts[i]->text = progress::FillPlaceholders(Localized(keys[i]), {std::to_string(measures[i])});
  for (std::size_t i = 0; i < kForms.size(); ++i) Tint(formFaces[i], kForms[i] == h.form ? kChosen : kOffered);
  for (int i = 0; i < 3; ++i) {
    Tint(operationFaces[i], kOperations[i] == h.operation ? kChosen : kOffered);
    Tint(countFaces[i], i + 1 == h.count ? kChosen : kOffered);
  }
  Tint(figureFaces[0], layingAnswer_ ? kOffered : kChosen);
  Tint(figureFaces[1], layingAnswer_ ? kChosen : kOffered);
}

void MakerController::ShowBoard() {
  if (!board) return;
  if (IsEquation(choice_.header)) return board->Clear();
  if (!layingAnswer_) return board->Show(choice_.header, choice_.start);
  const board::Bits start = checked_ && checked_->start ? checked_->start->initial : choice_.start;
  board->Show(choice_.header, AnswerOnBoard(), &start);
}

double MakerController::Difficulty() const {
  const std::vector<board::Bits>& solutions = checked_->check.solutions;
  const board::Stage made = board::WithAnswer(*checked_->start, solutions[choice_.answer.value_or(0)]);
  // A number's goal names the one number the player is asked for.
  return board::StageDifficulty(made, made.form == board::kFormSimpleDigit ? 1 : solutions.size());
}

std::string MakerController::SolutionsText() const {
  const std::size_t count = checked_->check.solutions.size();
  const std::string difficulty = OneDecimal(Difficulty());
  return Counted("maker_solutions", count, {difficulty}) + " " + Localized(choice_.answer ? "maker_picked" : "maker_pick");
}

std::string MakerController::AnswerCaption(std::size_t index) const {
  const board::Bits& solution = checked_->check.solutions[index];
  switch (checked_->start->form) {
    case board::kFormDigit: return board::FormatEquation(*checked_->start, solution[0]);
    case board::kFormSimpleDigit: return std::to_string(board::NumberValue(board::kMaxMadeDigits, solution[0]));
    default: return std::to_string(index + 1);
  }
}

void MakerController::Show() {
  ShowParts();
  const bool equation = IsEquation(choice_.header);
  if (field) field->text = choice_.equation + (typingAnswer_ ? "" : "_");
  if (answerField)
    answerField->text = choice_.laidAnswer.empty() && !typingAnswer_ ? Localized("maker_answer_hint")
                                                                    : choice_.laidAnswer + (typingAnswer_ ? "_" : "");
  if (fieldFace) fieldFace->color = typingAnswer_ ? kOffered : engine::Color{1, 1, 1, 1};
  if (answerFieldFace) answerFieldFace->color = typingAnswer_ ? engine::Color{1, 1, 1, 1} : kOffered;
  ShowBoard();
  std::string line;
  const std::vector<board::Bits>* solutions = nullptr;
  if (equation ? choice_.equation.empty() : choice_.start.empty()) {
    line = Localized(equation ? "maker_prompt" : "maker_prompt_board");
  } else if (!checked_) {
    line = Localized("maker_checking");
  } else if (!checked_->start) {
    line = Localized("maker_not_equation");
  } else if (checked_->check.problem != board::MadeFigureProblem::kNone) {
    line = Localized(std::string(board::MadeFigureProblemKey(checked_->check.problem)));
  } else {
    solutions = &checked_->check.solutions;
    line = SolutionsText();
    if ((!choice_.laidAnswer.empty() || choice_.laidFigure) && !choice_.answer) line = LaidAnswerText();
  }
  if (status) status->text = line;
  for (std::size_t i = 0; i < kShownAnswers; ++i) {
    const bool shown = solutions && i < solutions->size();
    if (answerButtons[i]) answerButtons[i]->gameObject()->SetActive(shown && equation);
    if (boardAnswerButtons[i]) boardAnswerButtons[i]->gameObject()->SetActive(shown && !equation);
    if (!shown) continue;
    if (engine::Text* caption = equation ? answerCaptions[i] : boardAnswerCaptions[i]) caption->text = AnswerCaption(i);
    Tint(equation ? answerFaces[i] : boardAnswerFaces[i], choice_.answer == i ? kChosen : kOffered);
  }
  // Nothing unproven is saved: the answer must be one the solver listed for this very figure.
  if (saveButton) saveButton->interactable = solutions && choice_.answer && *choice_.answer < solutions->size();
  if (undoButton) undoButton->interactable = !history_.empty();
}

std::string MakerController::LaidAnswerText() const {
  const std::optional<board::Bits> laid = LaidAnswerFigure(choice_);
  if (!laid) return Localized("maker_not_equation");
  const board::LaidAnswerCheck verdict = board::CheckLaidAnswer(*checked_->start, checked_->check, *laid);
  if (verdict.verdict == board::LaidAnswer::kUnreachable)
    return Counted("maker_answer_unreachable", static_cast<std::size_t>(choice_.header.count), {});
  switch (choice_.header.form) {
    case board::kFormDigit: return Localized("maker_answer_not_solved");
    case board::kFormSimpleDigit: return Localized("maker_answer_not_number");
    default: return Localized("maker_answer_not_goal");
  }
}

void MakerController::PushSave() {
  if (!checked_ || !checked_->start || !choice_.answer || *choice_.answer >= checked_->check.solutions.size()) return;
  Click();
  const board::Stage made = board::WithAnswer(*checked_->start, checked_->check.solutions[*choice_.answer]);
  const board::EncodedShareCode code = board::EncodeShareCode(made);
  if (!code.code) {
    engine::Log::Warn("a proven puzzle has no code: " + code.error);
    if (notice) notice->text = Localized("maker_over_limits");
    return;
  }
  // A figure laid by tapping is named by its form and the task; an equation by itself.
  const std::string name = IsEquation(choice_.header) ? choice_.equation : "";
  const double difficulty = Difficulty();
  progress::PuzzleShelf shelf = progress::LoadPuzzleShelf();
  const bool kept = shelf.Add({.code = *code.code,
                               .name = name,
                               .received = false,
                               .form = made.form,
                               .operation = made.operation,
                               .count = made.ope_num,
                               .difficulty = difficulty})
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
