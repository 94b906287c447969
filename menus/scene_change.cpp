/*
 * Passes a scene change to Fade::LoadScene by scene name.
 */
#include "menus/scene_change.h"

#include "presentation/fade.h"

namespace menus {

void ChangeScene(engine::World&, const std::string& sceneName) { presentation::Fade::LoadScene(sceneName); }

}  // namespace menus
