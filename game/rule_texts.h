#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/core/stage.h"
#include "game/stage_texts.h"

namespace game {

// The texts of the rule dialogs: title, puzzle type, goal and task, what each of the header's
// three marks means (left to right) and, for squares and triangles, what a stray match is.
struct RuleTexts {
  std::string title;
  std::string kind;
  std::string goal;
  std::string task;
  std::string marksIntro;
  std::array<std::string, 3> marks;
  std::string stray;
};

// Build the rule dialog's texts for a stage. titleResource is the stage's own title text when
// it has one: the form becomes a number and its second comma-separated piece the goal line.
// Japanese puts the count first in the task line, every other language the operation.
RuleTexts BuildRuleTexts(const board::Stage& stage, bool japanese, const std::optional<std::string>& titleResource,
                         const TextLookup& text);

}  // namespace game
