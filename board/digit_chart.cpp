/*
 * Builds a grid of the digit symbols as world objects, each drawn from match images with its match
 * count as text beneath. Sizes all derive from the layout: its width and symbols per row give the
 * cell, the cell gives the match length, and that with the text size gives the row height.
 * Positions are local to one root object under the given parent, which is returned with the grid
 * centred on it.
 */
#include "board/digit_chart.h"

#include <algorithm>
#include <string>

#include "board/core/digit_art.h"
#include "board/match_colours.h"
#include "board/match_templates.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace board {
engine::GameObject* BuildDigitChart(engine::World& world, engine::Transform* parent, const DigitChartLayout& layout) {
  const std::vector<SymbolArt> symbols = DigitArt();
  // At least 1, since the row count and cell width divide by it.
  const int perRow = std::max(1, layout.perRow);
  // Rounds up, so 10 symbols at 4 per row take (10 + 3) / 4 = 3 rows.
  const int rows = (static_cast<int>(symbols.size()) + perRow - 1) / perRow;
  const float cell = layout.width / static_cast<float>(perRow);
  // A digit is one match wide and two tall; half a cell per match leaves room between them.
  const float match = cell * 0.5f;
  const float thickness = match * (kMatchThickness / kMatchLength);
  const float rowHeight = 2.2f * match + 1.4f * layout.textSize;

  engine::GameObject* root = world.CreateObject("DigitChart", parent);
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const int row = static_cast<int>(i) / perRow;
    const int column = static_cast<int>(i) % perRow;
    // A short last row is centred by its own count: 2 symbols left over sit at -0.5 and +0.5
    // cells.
    const int inRow = std::min(perRow, static_cast<int>(symbols.size()) - row * perRow);
    engine::GameObject* symbol = world.CreateObject("Symbol" + std::to_string(i), &root->transform);
    symbol->transform.localPosition = {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * cell,
                                       (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * rowHeight +
                                           0.7f * layout.textSize,
                                       0};
    for (const ArtStroke& s : symbols[i].strokes) {
      engine::GameObject* stroke = world.CreateObject("Match", &symbol->transform);
      stroke->transform.localPosition = {s.x * match, s.y * match, 0};
      stroke->transform.localRotation = static_cast<float>(s.rotation);
      auto* picture = stroke->AddComponent<engine::Image>("match", thickness, match);
      picture->color = kChartWood;
      picture->raycastTarget = false;
    }
    engine::GameObject* count = world.CreateObject("Count", &symbol->transform);
    count->transform.localPosition = {0, -1.25f * match - 0.5f * layout.textSize, 0};
    auto* text = count->AddComponent<engine::Text>(std::to_string(symbols[i].match_count()), layout.textSize);
    text->color = layout.countColour;
  }
  return root;
}

}  // namespace board
