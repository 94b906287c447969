#pragma once

namespace board {

// Every dialog of the game fades its shade in over this time and drops in over the next.
inline constexpr float kDialogFadeTime = 0.5f;
inline constexpr float kDialogDropTime = 0.7f;
// The alpha a shade reaches behind a dialog (and over the board after a clear).
inline constexpr float kDialogShadeAlpha = 0.9f;

}  // namespace board
