/*
 * Asks the component's own world for the scene by name.
 */
#include "framework/manager_scene_controller.h"

#include "engine/world.h"

namespace Quorvel {

void ManagerSceneController::Start() { world().LoadScene("Index"); }

}  // namespace Quorvel
