#pragma once

#include "engine/math.h"

namespace board {

// Length and thickness of a match at scale 1, in board units; its collider is the same box.
inline constexpr float kMatchLength = 1.8f;
inline constexpr float kMatchThickness = 0.18f;

// The tints of the board's pictures (the maker's slots show the same).
inline constexpr engine::Color kMovableMatchTint{0.93f, 0.78f, 0.52f, 1};
inline constexpr engine::Color kFixedMatchTint{0.72f, 0.58f, 0.42f, 1};
inline constexpr engine::Color kLightOutlineTint{0.80f, 0.80f, 0.74f, 0.55f};
inline constexpr engine::Color kDarkOutlineTint{0.52f, 0.43f, 0.31f, 0.9f};
inline constexpr engine::Color kMovedMatchTint{0.98f, 0.86f, 0.60f, 1};

// Register the five board templates "Matches/matchA" to "Matches/matchE": three wooden matches
// in different tints (A movable, B fixed, E moved) and two outlines (C light, D dark). Every
// one has a collider of its own size, so outlines catch presses as matches do.
void RegisterMatchTemplates();

}  // namespace board
