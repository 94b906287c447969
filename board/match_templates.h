#pragma once

namespace board {

// Length and thickness of a match at scale 1, in board units; its collider is the same box.
inline constexpr float kMatchLength = 1.8f;
inline constexpr float kMatchThickness = 0.18f;

// Register the five board templates "Matches/matchA" to "Matches/matchE": three wooden matches
// in different tints (A movable, B fixed, E moved) and two outlines (C light, D dark). Every
// one has a collider of its own size, so outlines catch presses as matches do.
void RegisterMatchTemplates();

}  // namespace board
