// The level and stage buttons of the "Index" scene, as templates the level list and the stage
// grid make by path.
#pragma once

namespace index_scene {

inline constexpr const char* kLevelButton = "Menus/LevelButton";
inline constexpr const char* kStageButtonA = "Menus/StageButtonA";  // cleared
inline constexpr const char* kStageButtonB = "Menus/StageButtonB";  // open, not cleared
inline constexpr const char* kStageButtonC = "Menus/StageButtonC";  // locked

// Register the four templates (once per run).
void RegisterMenuButtonTemplates();

}  // namespace index_scene
