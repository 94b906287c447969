/*
 * Checks a 1-based level and stage, stores them 0-based in the world's session and requests the
 * game scene.
 */
#include "game/launch.h"

#include <stdexcept>
#include <string>

#include "engine/world.h"
#include "game/play_session.h"
#include "progress/stage_numbers.h"

namespace game {

void LaunchStage(engine::World& world, int level, int stage) {
  // Tested before the session is touched, so a throw leaves the earlier selection as it was.
  if (level < 1 || level > progress::kLevels || stage < 1 || stage > progress::kStagesPerLevel) {
    throw std::invalid_argument("no stage " + std::to_string(level) + "-" + std::to_string(stage) +
                                ": levels run from 1 to " + std::to_string(progress::kLevels) +
                                " and stages from 1 to " + std::to_string(progress::kStagesPerLevel));
  }
  PlaySession& session = PlaySession::Of(world);
  // Level 6, stage 50 becomes 5 and 49.
  session.level = level - 1;
  session.stage = stage - 1;
  session.daily.reset();  // a stage of the levels, not the puzzle of the day
  world.LoadScene("Game");
}

}  // namespace game
