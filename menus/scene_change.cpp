#include "menus/scene_change.h"

namespace menus {

void ChangeScene(engine::World& world, const std::string& sceneName) { world.LoadScene(sceneName); }

}  // namespace menus
