/*
 * Builds a stage's title and refusal message from its operation, count and form. The words come
 * through the caller's lookup, and the argument order follows the language. A title resource
 * replaces only the title; the alert is still built from the stage.
 */
#include "game/stage_texts.h"

#include "progress/player_texts.h"

namespace game {

StageTexts BuildStageTexts(const board::Stage& stage, bool japanese, const std::optional<std::string>& titleResource,
                           const TextLookup& text) {
  // Stays empty for forms other than square and triangle.
  std::string form;
  if (stage.form == board::kFormSquare) form = text("form_square");
  if (stage.form == board::kFormTriangle) form = text("form_triangle");

  std::string operation;
  std::string refusal;
  if (stage.operation == board::kOperationDelete) {
    operation = text("operation_delete");
    refusal = text("alert_delete");
  } else if (stage.operation == board::kOperationAdd) {
    // An add stage sets no refusal word, so its alert is filled with an empty one.
    operation = text("operation_add");
  } else {
    operation = text("operation_move");
    refusal = text("alert_move");
  }

  const std::string count = std::to_string(stage.ope_num);
  StageTexts texts;
  if (titleResource) {
    // Without a comma, find gives npos and substr keeps the whole text.
    texts.title = titleResource->substr(0, titleResource->find(','));
  } else if (stage.form == board::kFormDigit) {
    texts.title = progress::FillPlaceholders(text("game_title2"), japanese ? std::vector{count, operation}
                                                           : std::vector{operation, count});
  } else {
    const std::string shapes = std::to_string(stage.result_num);
    // Moving 2 to make 3 squares passes 2, move, 3, squares in Japanese and move, 2, 3, squares
    // otherwise.
    texts.title = progress::FillPlaceholders(text("game_title1"), japanese ? std::vector{count, operation, shapes, form}
                                                           : std::vector{operation, count, shapes, form});
  }
  texts.alert = progress::FillPlaceholders(text("game_alert"), japanese ? std::vector{count, refusal} : std::vector{refusal, count});
  return texts;
}

}  // namespace game
