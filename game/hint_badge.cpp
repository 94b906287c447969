/*
 * Picks the hint badge's width and text; both switch at 1000, so "999+" gets the widest badge.
 */
#include "game/hint_badge.h"

namespace game {

float HintBadgeWidth(int hints) {
  if (hints < 10) return 40;
  if (hints < 100) return 55;
  if (hints < 1000) return 75;
  return 100;
}

std::string HintBadgeText(int hints) { return hints >= 1000 ? "999+" : std::to_string(hints); }

}  // namespace game
