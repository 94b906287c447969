#pragma once

#include <string>

namespace game {

// Return the hint badge's width for a hint count, in logical pixels of the 540 x 960 screen:
// 40 below 10, 55 below 100, 75 below 1000, otherwise 100.
float HintBadgeWidth(int hints);
// Return the badge's text: the count in decimal, or "999+" from 1000 on.
std::string HintBadgeText(int hints);
// World units per logical pixel (the 960-pixel screen is 10 units tall).
inline constexpr float kUnitsPerLogicalPixel = 10.0f / 960.0f;

}  // namespace game
