/*
 * Turns the solver's removed and added slots into lines of text, pairing them by index on a move
 * stage and using the tray as the other end on the rest.
 */
#include "tools/stagetool/move_text.h"

#include "board/core/position_key.h"

namespace stagetool {

std::vector<std::string> FormatMoves(const board::Stage& stage, const board::MoveList& moves) {
  auto name = [](const board::SlotValue& slot) { return board::FormatSlotValue(slot.row, slot.bit); };
  std::vector<std::string> lines;
  if (stage.operation == board::kOperationMove) {
    // Stops at the shorter list, so a slot without a partner gives no line.
    for (std::size_t i = 0; i < moves.removed.size() && i < moves.added.size(); ++i) {
      lines.push_back(name(moves.removed[i]) + " -> " + name(moves.added[i]));
    }
    return lines;
  }
  for (const auto& slot : moves.removed) lines.push_back(name(slot) + " -> tray");
  for (const auto& slot : moves.added) lines.push_back("tray -> " + name(slot));
  return lines;
}

}  // namespace stagetool
