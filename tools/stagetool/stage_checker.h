#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/core/stage.h"
#include "board/core/stage_content_check.h"

namespace stagetool {

// What the checker learnt about a stage that passed decoding.
struct CheckedStage {
  std::string name;
  board::Stage stage;
  std::size_t solutions = 0;
};

// The outcome of checking a directory of stages.
struct CheckReport {
  std::vector<board::StageFault> faults;
  std::vector<CheckedStage> stages;
};

// Check every stage of a directory, with its title resources, and the set as a whole
// (no gaps in a level, no figure repeated with the same task).
CheckReport CheckStageDirectory(const std::filesystem::path& dir);

}  // namespace stagetool
