#pragma once

namespace menus {

// The level select's process-wide state: the current level and where "Index" opens next.
class LevelController {
 public:
  static inline int now = 0;                   // current level index, 0 to 5
  static inline bool isAutoGotoStage = false;  // open the stage grid of `now` directly
  static inline bool isAutoGotoLevel = false;  // open the level list directly
};

}  // namespace menus
