#include "game/rule_texts.h"

#include "progress/player_texts.h"

namespace game {
namespace {

// The second comma-separated piece of a title text, or nothing when there is none.
std::optional<std::string> SecondPiece(const std::string& text) {
  const std::size_t first = text.find(',');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t second = text.find(',', first + 1);
  // For "a,b,c" the commas are at 1 and 3, so one character from index 2 is taken: "b". Without a
  // second comma the rest of the text is the piece, which is empty for "a,".
  return text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

RuleTexts BuildRuleTexts(const board::Stage& stage, bool japanese, const std::optional<std::string>& titleResource,
                         const TextLookup& text) {
  std::string form = stage.form == board::kFormSquare     ? text("form_square")
                     : stage.form == board::kFormTriangle ? text("form_triangle")
                                                          : text("form_equation");
  const std::string operation = stage.operation == board::kOperationDelete ? text("operation_delete")
                                : stage.operation == board::kOperationAdd  ? text("operation_add")
                                                                           : text("operation_move");
  if (titleResource) form = text("form_digit");

  RuleTexts texts;
  texts.title = text("game_progress");
  texts.kind = progress::FillPlaceholders(text("gamerule_msg1"), {form});
  texts.goal = stage.form == board::kFormDigit
                   ? text("gamerule_msg22")
                   : progress::FillPlaceholders(text("gamerule_msg21"), {std::to_string(stage.result_num), form});
  // A title text without a second piece keeps the localized goal line.
  if (titleResource)
    if (auto goal = SecondPiece(*titleResource)) texts.goal = *goal;
  const std::string count = std::to_string(stage.ope_num);
  texts.task = progress::FillPlaceholders(text("gamerule_msg3"), japanese ? std::vector{count, operation}
                                                          : std::vector{operation, count});
  if (stage.form == board::kFormSquare || stage.form == board::kFormTriangle) {
    // The marks as the goal test sets them: 0 the whole figure rule, 1 the shapes' count,
    // 2 the counting rule.
    texts.marksIntro = text("rule_marks_intro");
    texts.marks[0] = progress::FillPlaceholders(text("rule_mark_figure"), {form});
    texts.marks[1] = progress::FillPlaceholders(text("rule_mark_count"), {form});
    texts.marks[2] = stage.operation == board::kOperationDelete ? text("rule_mark_delete")
                     : stage.operation == board::kOperationAdd  ? text("rule_mark_add")
                                                                : text("rule_mark_move");
    texts.stray = progress::FillPlaceholders(text("rule_stray"), {form});
  } else {
    // Digits: 0 every digit real (a number: the number asked), 1 the whole figure rule, 2 the
    // counting rule; short, for the narrow lines under the marks.
    const bool number = stage.form != board::kFormDigit;
    texts.marksIntro = text("rule_marks_intro");
    texts.marks[0] = text(number ? "rule_mark_number" : "rule_mark_digits");
    texts.marks[1] = text(number ? "rule_mark_number" : "rule_mark_equation");
    texts.marks[2] = text("rule_mark_done");
  }
  return texts;
}

}  // namespace game
