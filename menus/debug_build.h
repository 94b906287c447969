#pragma once

namespace menus {

// Builds without NDEBUG are testers' builds: a short daily-present wait and
// the stage grid's test buttons.
#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

}  // namespace menus
