/*
 * Checks a stage in two steps, its limits first and then its laid-out slots for shared position
 * keys, and reports the first problem found as text.
 */
#include "board/stage_check.h"

#include <map>

#include "board/core/position_key.h"

namespace board {

std::optional<std::string> FindPositionKeyCollision(const StageLayout& layout) {
  std::map<std::string, std::string> seen;
  for (const LayoutEntry& entry : layout.entries) {
    if (entry.kind != SlotKind::Slot || !entry.outline) continue;
    const std::string key = GetPositionBitMapKey(entry.x, entry.y);
    const std::string value = FormatSlotValue(entry.row, entry.bit);
    const auto [it, added] = seen.emplace(key, value);
    // emplace leaves an existing entry alone, so on a clash it->second is still the earlier slot
    // and value is the later one.
    if (!added) {
      return "slots " + it->second + " and " + value + " share the position key " + key;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckStageForBoard(const Stage& stage) {
  const std::string name = "stage " + std::to_string(stage.level) + "-" + std::to_string(stage.stage);
  // A stage that breaks the limits returns here, before it is laid out.
  if (auto limit = CheckStageLimits(stage)) return name + ": " + *limit;
  if (auto collision = FindPositionKeyCollision(LayOutStage(stage))) return name + ": " + *collision;
  return std::nullopt;
}

}  // namespace board
