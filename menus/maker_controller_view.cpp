// What the maker's panel shows of the choice and its check: the parts of the form chosen, the
// board, the check's line, the answers to pick from, and whether it can be saved.
#include <cstdio>

#include "board/core/equation_text.h"
#include "board/core/stage_difficulty.h"
#include "board/core/stage_generator.h"
#include "menus/maker_controller.h"
#include "menus/menu_texts.h"
#include "presentation/button_content_down.h"
#include "progress/player_texts.h"

namespace menus {
namespace {

constexpr engine::Color kChosen{0.93f, 0.55f, 0.20f, 1};
constexpr engine::Color kOffered{0.62f, 0.68f, 0.70f, 1};
// In the order of operationFaces (move, add, remove), so that entry i is the operation that button
// i stands for.
constexpr int kOperations[3] = {board::kOperationMove, board::kOperationAdd, board::kOperationDelete};

// Colour a button's face; its press feedback keeps that colour as the face's own from now on.
void Tint(engine::Image* face, engine::Color color) {
  // A missing face is skipped. The press feedback is looked for on the face's parent, the button,
  // so a face with no parent or no feedback there is just coloured.
  if (!face) return;
  face->color = color;
  engine::Transform* button = face->transform().parent();
  if (auto* feedback = button ? button->gameObject()->GetComponent<presentation::ButtonContentDown>() : nullptr)
    feedback->normalColor = color;
}

// One digit after the point, rounded: 3.14 gives "3.1". A longer text would be cut to fit the
// buffer, not written past it.
std::string OneDecimal(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

void ShowAll(const std::vector<engine::GameObject*>& parts, bool shown) {
  for (engine::GameObject* go : parts)
    if (go) go->SetActive(shown);
}


// A text with a count in it: its own wording for one ("1 solution"), another for more.
std::string Counted(const std::string& key, std::size_t count, std::vector<std::string> more) {
  // The wording for one takes no count, so its {0} is already the first entry of more.
  if (count == 1) return progress::FillPlaceholders(Localized(key + "_one"), more);
  // The count goes in front and moves the rest up by one: count 3 with {"2.5"} fills {0} with 3
  // and {1} with 2.5, while count 1 fills {0} with 2.5. A translation of key and of key + "_one"
  // must number its placeholders accordingly.
  more.insert(more.begin(), std::to_string(count));
  return progress::FillPlaceholders(Localized(key), more);
}

// A choice with its answer forgotten: what a change of the figure leaves.

}  // namespace

// Shows and hides the groups by the form alone, then colours the buttons from the header. It needs
// no check result, so it also holds while a check is running.
void MakerController::ShowParts() {
  const board::MadeHeader& h = choice_.header;
  ShowAll(equationParts, IsEquation(h));
  ShowAll(boardParts, !IsEquation(h));
  ShowAll(shapeParts, IsShapes(h));
  ShowAll(numberParts, h.form == board::kFormSimpleDigit);
  // Values and keys are both in the order of Measure, which is also the order of measureTexts. A
  // new measure has to be added at the same place in each.
  const int measures[4] = {h.width, h.height, h.shapes, h.digits};
  const char* keys[4] = {"maker_width", "maker_height", "maker_shapes", "maker_digits"};
  for (int i = 0; i < 4; ++i)
    if (measureTexts[i]) measureTexts[i]->text = progress::FillPlaceholders(Localized(keys[i]), {std::to_string(measures[i])});
  for (std::size_t i = 0; i < kForms.size(); ++i) Tint(formFaces[i], kForms[i] == h.form ? kChosen : kOffered);
  for (int i = 0; i < 3; ++i) {
    Tint(operationFaces[i], kOperations[i] == h.operation ? kChosen : kOffered);
    // The count buttons run from 1, so face i stands for count i + 1.
    Tint(countFaces[i], i + 1 == h.count ? kChosen : kOffered);
  }
  Tint(figureFaces[0], layingAnswer_ ? kOffered : kChosen);
  Tint(figureFaces[1], layingAnswer_ ? kChosen : kOffered);
}

// The equation form leaves the board empty. Otherwise the board gets the start while taps lay the
// start, or the answer together with the start it came from while taps lay the answer.
void MakerController::ShowBoard() {
  if (!board) return;
  if (IsEquation(choice_.header)) return board->Clear();
  if (!layingAnswer_) return board->Show(choice_.header, choice_.start);
  // The checked stage's own start is preferred; until a check has produced a stage, the start as
  // tapped stands in.
  const board::Bits start = checked_ && checked_->start ? checked_->start->initial : choice_.start;
  board->Show(choice_.header, AnswerOnBoard(), &start);
}

// Needs a finished check with a start and at least one solution, and a picked answer within the
// list; none of this is tested here. Show gets here through SolutionsText, only after a check that
// has a start and reports no problem.
double MakerController::Difficulty() const {
  const std::vector<board::Bits>& solutions = checked_->check.solutions;
  const board::Stage made = board::WithAnswer(*checked_->start, solutions[choice_.answer.value_or(0)]);
  // A number's goal names the one number the player is asked for.
  return board::StageDifficulty(made, made.form == board::kFormSimpleDigit ? 1 : solutions.size());
}

// The count and difficulty, then whether an answer is picked or still to be picked. It relies on
// the same finished check as Difficulty.
std::string MakerController::SolutionsText() const {
  const std::size_t count = checked_->check.solutions.size();
  const std::string difficulty = OneDecimal(Difficulty());
  return Counted("maker_solutions", count, {difficulty}) + " " + Localized(choice_.answer ? "maker_picked" : "maker_pick");
}

std::string MakerController::AnswerCaption(std::size_t index) const {
  const board::Bits& solution = checked_->check.solutions[index];
  // An equation and a number are read from solution[0] alone. Squares and triangles have no text
  // of their own, so they show their place counted from one: index 0 reads "1".
  switch (checked_->start->form) {
    case board::kFormDigit: return board::FormatEquation(*checked_->start, solution[0]);
    case board::kFormSimpleDigit: return std::to_string(board::NumberValue(board::kMaxMadeDigits, solution[0]));
    default: return std::to_string(index + 1);
  }
}

// Redraws the whole panel from choice_, checked_, history_ and the two typing and laying flags.
// Nothing is kept from the last drawing, so it can run after any change.
void MakerController::Show() {
  ShowParts();
  const bool equation = IsEquation(choice_.header);
  // The underscore is the cursor; it stands in whichever of the two fields takes the typing.
  if (field) field->text = choice_.equation + (typingAnswer_ ? "" : "_");
  if (answerField)
    answerField->text = choice_.laidAnswer.empty() && !typingAnswer_ ? Localized("maker_answer_hint")
                                                                    : choice_.laidAnswer + (typingAnswer_ ? "_" : "");
  if (fieldFace) fieldFace->color = typingAnswer_ ? kOffered : engine::Color{1, 1, 1, 1};
  if (answerFieldFace) answerFieldFace->color = typingAnswer_ ? engine::Color{1, 1, 1, 1} : kOffered;
  ShowBoard();
  std::string line;
  // Stays null unless the check ended without a problem. The answer buttons and Save below depend
  // on it, so they go off together in the other cases.
  const std::vector<board::Bits>* solutions = nullptr;
  // The order matters: each test makes the next one's access valid. checked_ is looked into only
  // once it is known to be there, and its solutions are used only when it has a start and no
  // problem.
  if (NothingToCheck()) {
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
    // An answer laid by hand that matched no solution replaces the count with the reason. If it
    // did match, choice_.answer is set and the count stays.
    if ((!choice_.laidAnswer.empty() || choice_.laidFigure) && !choice_.answer) line = LaidAnswerText();
  }
  if (status) status->text = line;
  // Only the first kShownAnswers solutions get a button: with two solutions, buttons 0 and 1 show
  // and the other four are hidden. Both button sets are set on each pass, so changing the form
  // hides the other form's buttons. Save tests against the full list, not this limit.
  for (std::size_t i = 0; i < kShownAnswers; ++i) {
    const bool shown = solutions && i < solutions->size();
    if (answerButtons[i]) answerButtons[i]->gameObject()->SetActive(shown && equation);
    if (boardAnswerButtons[i]) boardAnswerButtons[i]->gameObject()->SetActive(shown && !equation);
    if (!shown) continue;
    if (engine::Text* caption = equation ? answerCaptions[i] : boardAnswerCaptions[i]) caption->text = AnswerCaption(i);
    // An empty answer equals no index, so with nothing picked each button has the offered colour.
    Tint(equation ? answerFaces[i] : boardAnswerFaces[i], choice_.answer == i ? kChosen : kOffered);
  }
  // Nothing unproven is saved: the answer must be one the solver listed for this very figure.
  if (saveButton) saveButton->interactable = solutions && choice_.answer && *choice_.answer < solutions->size();
  if (undoButton) undoButton->interactable = !history_.empty();
}

// Needs a check with a start. A laid answer that gives no figure is reported first, since there is
// nothing to compare with the solutions then.
std::string MakerController::LaidAnswerText() const {
  const std::optional<board::Bits> laid = LaidAnswerFigure(choice_);
  if (!laid) return Localized("maker_not_equation");
  const board::LaidAnswerCheck verdict = board::CheckLaidAnswer(*checked_->start, checked_->check, *laid);
  // The count of matches picks the wording: 1 uses the "_one" text, 2 or 3 the general text with
  // the number filled in.
  if (verdict.verdict == board::LaidAnswer::kUnreachable)
    return Counted("maker_answer_unreachable", static_cast<std::size_t>(choice_.header.count), {});
  // Other verdicts are worded by what the form asks for: an equation, a number, or a goal for the
  // shapes.
  switch (choice_.header.form) {
    case board::kFormDigit: return Localized("maker_answer_not_solved");
    case board::kFormSimpleDigit: return Localized("maker_answer_not_number");
    default: return Localized("maker_answer_not_goal");
  }
}

}  // namespace menus
