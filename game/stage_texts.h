#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/core/stage.h"

namespace game {

// The header texts of a stage: its title, and the message shown when a press is refused.
struct StageTexts {
  std::string title;
  std::string alert;
};

// Look a localized text up by key.
using TextLookup = std::function<std::string(const std::string& key)>;

// Build the title and refusal message of a stage. titleResource is the stage's own title
// text when it has one (its first comma-separated piece is the title); otherwise the title is
// made from the operation, the count and, for shapes, the number and kind of shapes. Japanese
// puts the count first in each format, every other language the operation.
StageTexts BuildStageTexts(const board::Stage& stage, bool japanese, const std::optional<std::string>& titleResource,
                           const TextLookup& text);

}  // namespace game
