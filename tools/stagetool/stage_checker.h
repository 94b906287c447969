#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/core/slot_layout.h"
#include "board/core/stage.h"

namespace stagetool {

// The part of the screen the board may use, in board units around its centre: the board sits
// in a 10-unit-tall portrait camera about 2.8 units to each side, under the header and above
// the tray. Every match the layout places must lie inside, ends included.
inline constexpr float kBoardHalfWidth = 2.7f;
inline constexpr float kBoardHalfHeight = 3.0f;

// One thing wrong with one stage.
struct StageFault {
  std::string stage;  // resource name, e.g. "3_17", or the directory
  std::string message;
};

// What the checker learnt about a stage that passed decoding.
struct CheckedStage {
  std::string name;
  board::Stage stage;
  std::size_t solutions = 0;
};

// The outcome of checking a directory of stages.
struct CheckReport {
  std::vector<StageFault> faults;
  std::vector<CheckedStage> stages;
};

// Check one decoded stage on its own (limits, slots, answer, start, layout); faults are
// appended with `name`. Returns the number of solutions found by an exhaustive solve.
std::size_t CheckStage(const std::string& name, const board::Stage& stage, std::vector<StageFault>& faults);

// Check a layout: every registered slot has its own key and every match lies inside the board.
void CheckLayout(const std::string& name, const board::StageLayout& layout, std::vector<StageFault>& faults);

// Check every stage of a directory, with its title resources, and the set as a whole
// (no gaps in a level, no figure repeated with the same task).
CheckReport CheckStageDirectory(const std::filesystem::path& dir);

}  // namespace stagetool
