#pragma once

namespace game {

// Where the clear dialog's parts stand (their centres' heights in the panel). A plain clear:
// the star, the title under it, the solution line, the other-solutions button, Next, then
// Again, Home and Share. With news (a level's end, the last stage): the title in the star's
// place and up to four lines of news under it, the rest lower.
struct ClearDialogRows {
  float title, solution, others, next, buttons;
};
inline constexpr float kClearDialogHeight = 5.6f;
inline constexpr float kClearStarY = 2.27f;
inline constexpr float kClearNewsY = 1.16f;
inline constexpr ClearDialogRows kPlainClearRows{1.5f, 0.48f, -0.4f, -1.25f, -2.1f};
inline constexpr ClearDialogRows kClearRowsWithNews{kClearStarY, -0.17f, -1.02f, -1.65f, -2.4f};
inline constexpr int kClearNewsLines = 4;
inline constexpr int kClearSolutionLines = 3;  // "You found the answer / we had in mind / Solution 1 of 1"

}  // namespace game
