#pragma once

namespace engine {
class World;
}

namespace game {

// Make stage `stage` (1 to 50) of level `level` (1 to 6) the current selection and load the
// "Game" scene at the end of this frame; throws std::invalid_argument outside those ranges.
void LaunchStage(engine::World& world, int level, int stage);

}  // namespace game
