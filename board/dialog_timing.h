#pragma once

#include "framework/app_initializer.h"

namespace board {

// Every dialog of the game fades its shade in over this time and drops in
// over the next; the values are the app's process-wide dialog timings.
inline constexpr float kDialogFadeTime = framework::AppInitializer::dialogFadeTime;
inline constexpr float kDialogDropTime = framework::AppInitializer::dialogDropTime;
// The alpha a shade reaches behind a dialog (and over the board after a clear).
inline constexpr float kDialogShadeAlpha = 0.9f;

}  // namespace board
