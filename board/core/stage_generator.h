#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/core/stage.h"
#include "board/core/stage_random.h"

namespace board {

// Levels and stages per level of the game's content.
inline constexpr int kContentLevels = 6;
inline constexpr int kStagesPerLevel = 50;

// One stage the generator made, with what the content needs beside it.
struct GeneratedStage {
  int level = 0;
  int number = 0;  // 1-based within its level; a level's stages rise in difficulty
  Stage stage;
  std::string title_en;  // number stages: "title,goal line" stating the goal; empty otherwise
  std::string title_jp;
  std::size_t solutions = 0;
  double difficulty = 0;

  friend bool operator==(const GeneratedStage&, const GeneratedStage&) = default;
};

// The generated stages in level and stage order, or why the generator found none for a slot.
struct GeneratedContent {
  std::vector<GeneratedStage> stages;
  std::string error;
};

// Make the whole content (stages 1_1 to 6_50 and their titles) from `seed`; the same seed gives
// the same stages. `levels` below 6 makes only the first levels, as the full run makes them.
GeneratedContent GenerateContent(std::uint64_t seed, int levels = kContentLevels);

// Try once to make a stage of `level` (1 to 6) with the given form and operation, solved and
// checked as content; nothing when this try gave no acceptable stage. `number` stays 0.
std::optional<GeneratedStage> MakeStageCandidate(StageRandom& random, int level, int form, int operation);

// The number a number stage's row shows, or -1 when it shows none: every drawn position among the
// last `digits` a digit, blanks only in front, no leading 0.
int NumberValue(int digits, std::uint64_t row);

// The title of a number stage whose goal is the number its answer shows, as the stage's title
// resources hold it: "title,goal line" ("Move 1 match to make 86,Make the number 86").
std::string ExactNumberTitle(const Stage& stage, bool japanese);

// Return the word for a form in the generator's log: "squares", "triangles", "equation", "number".
std::string FormName(int form);

}  // namespace board
