#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/core/stage.h"

namespace game {

// A decoded stage ready for the board, or why there is none.
struct StageLoadResult {
  std::shared_ptr<board::Stage> stage;
  std::string error;
};

// Return the resource path of a stage, "stages/L_S" with 1-based numbers.
std::string StageResourcePath(int level, int stage);

// Load and decode the stage resource of a 1-based level and stage, with its numbers set.
// A missing resource, one shorter than its header, and a stage the board cannot show (too
// many rows for the goal test, slots sharing a position) give an error naming the stage.
StageLoadResult LoadStageRecord(int level, int stage);

// Return the stage's own title text in the given language, when it has one.
std::optional<std::string> LoadStageTitleResource(int level, int stage, bool japanese);

}  // namespace game
