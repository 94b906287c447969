#pragma once

#include "engine/game_object.h"
#include "engine/math.h"

namespace board {

// How the chart of digits and operators fills its place in a dialog, in world units.
struct DigitChartLayout {
  float width = 4.2f;     // across the whole chart
  int perRow = 7;         // symbols in one row
  float textSize = 0.26f; // line height of the match counts
  engine::Color countColour{1, 1, 1, 1};  // of the counts, to suit the panel under them
};

// Build the ten digits and the four operators as the board draws them with matches, each with
// its match count below it, as UI images and texts under `parent` (a dialog on a canvas),
// centred on the parent; return the chart's root object ("DigitChart"), whose children are
// "Symbol0" to "Symbol13" in the order 0 to 9, minus, plus, divide, multiply.
engine::GameObject* BuildDigitChart(engine::World& world, engine::Transform* parent,
                                    const DigitChartLayout& layout = {});

}  // namespace board
