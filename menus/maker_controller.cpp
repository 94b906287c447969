/*
 * Keeps the maker's puzzle as one Choice and checks it on a worker thread. An edit builds a
 * changed copy and hands it to Change, which stores the old one for undo, starts a new check if
 * the figure differs, and shows the result. Update collects the finished check in checked_, whose
 * solutions a typed or laid answer is matched against and a picked one is chosen from. PushSave
 * needs such an answer, and puts the puzzle's share code on the shelf and the clipboard.
 */
#include "menus/maker_controller.h"

#include <algorithm>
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
#include "progress/player_texts.h"
#include "progress/puzzle_shelf.h"

namespace menus {
namespace {

MakerController::Choice WithoutAnswer(MakerController::Choice c) {
  // The answer is held in three forms, an index, a typed text and a laid figure; each belongs to
  // the figure it was made for, so all three go together.
  c.answer.reset();
  c.laidAnswer.clear();
  c.laidFigure.reset();
  return c;
}

}  // namespace

void MakerController::OnDestroy() {
  // Two jobs can be running, the check here and the base's proof; without the call to the base,
  // this override would leave the second one uncancelled.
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
  // Answers are left out, so choosing one starts no new check; the header is in, so a new
  // operation or count does.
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
  // std::clamp needs its low bound no higher than its high one, so a largest width of 0 is lifted
  // to give the range 1 to 1.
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
    // Shapes do not move the slots, so start outlives a change of them, as it does a step of size
    // that the limits held back.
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
  // Change returns without showing anything when the choice is equal, but layingAnswer_ may just
  // have changed, so the board is shown here.
  if (next == choice_) return Show();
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
  // The hand-laid figure comes first, then the picked solution, then the checked start, and the
  // raw start when no check has come back.
  if (choice_.laidFigure) return *choice_.laidFigure;
  if (checked_ && choice_.answer && *choice_.answer < checked_->check.solutions.size())
    return checked_->check.solutions[*choice_.answer];
  return checked_ && checked_->start ? checked_->start->initial : choice_.start;
}

void MakerController::PushSlot(int row, int bit) {
  if (IsEquation(choice_.header) || row < 0 || bit < 0 || bit > 63) return;
  const auto toggle = [row, bit](board::Bits& bits) {
    // Rows missing up to the tapped one are added empty. The XOR then flips a single bit: a row of
    // 5 becomes 7 for bit 1 and 4 for bit 0.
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
  // The old index goes first, so each early return leaves the answer unset, and PushSave then does
  // nothing.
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

bool MakerController::NothingToCheck() const {
  if (IsEquation(choice_.header)) return choice_.equation.empty();
  return std::all_of(choice_.start.begin(), choice_.start.end(), [](std::uint64_t row) { return row == 0; });
}

void MakerController::StartCheck() {
  // The old result is dropped and the old job cancelled before the empty test, so clearing the
  // figure leaves neither solutions nor a wanted check behind.
  checked_.reset();
  job_.Cancel();
  if (NothingToCheck()) return;
  job_.Start<game::MadeCheckJob>({choice_.header, choice_.equation, choice_.start});
}

void MakerController::Update() {
  // The result is taken before the panel is tested, so a check that ends while the panel is closed
  // still arrives.
  if (std::optional<Checked> done = job_.Take()) {
    checked_ = std::move(done);
    Show();
  }
  WakeWhile(job_.Running());
  if (!panel || !panel->activeInHierarchy() || !IsEquation(choice_.header)) return;
  Choice next = choice_;
  // text refers into next, so EditField writes straight into the copy while choice_ keeps the old
  // value for Change to compare and store.
  std::string& text = typingAnswer_ ? next.laidAnswer : next.equation;
  if (!EditField(world().input, text, kMaxEquationBytes)) return;
  if (typingAnswer_) {
    ReadLaidAnswer(next);
  } else {
    next = WithoutAnswer(next);
  }
  Change(next);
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
  // The shelf is stored first, so a failed copy costs just the clipboard text, and the notice
  // tells which of the two happened.
  const bool copied = engine::TheClipboard().SetText(*code.code + " " + game::ShareLink(*code.code));
  if (notice)
    notice->text = progress::FillPlaceholders(Localized(copied ? "maker_saved" : "maker_saved_not_copied"), {*code.code});
}

}  // namespace menus
