/*
 * Turns a one-based level and stage into the zero-based selection the menus hold, then asks for
 * the scene. The range check comes first, so a rejected pair leaves the selection as it was.
 */
#include "game/launch.h"

#include <stdexcept>
#include <string>

#include "engine/world.h"
#include "menus/level_controller.h"
#include "menus/stage_controller.h"

namespace game {

void LaunchStage(engine::World& world, int level, int stage) {
  if (level < 1 || level > 6 || stage < 1 || stage > 50) {
    throw std::invalid_argument("no stage " + std::to_string(level) + "-" + std::to_string(stage) +
                                ": levels run from 1 to 6 and stages from 1 to 50");
  }
  // Level 2, stage 5 is stored as 1 and 4.
  menus::LevelController::now = level - 1;
  menus::StageController::now = stage - 1;
  world.LoadScene("Game");
}

}  // namespace game
