#pragma once

namespace board {

// Tags of the board's objects: they say what a match or outline is and what a press on it does.
struct TagName {
  static constexpr const char* Movable = "MovableMatch";        // a match the player may lift
  static constexpr const char* UnMovable = "UnMovableMatch";    // fixed: ignores presses
  static constexpr const char* Moved = "MovedMatch";            // placed on a slot empty at the start
  static constexpr const char* Shadow = "ShadowMatch";          // outline of a slot empty at the start
  static constexpr const char* DarkShadow = "DarkShadowMatch";  // outline of a slot full at the start
};

}  // namespace board
