// The home screen's "Play a code" dialog: a field for the code, a line for the prompt or the
// reason a code cannot be played, and Cancel, Paste and Play.
#pragma once

#include "scenes/index_scene_widgets.h"

namespace index_scene {

struct PlayCodeDialog {
  GameObject* go = nullptr;
  engine::Text* field = nullptr;
  engine::Text* message = nullptr;
  MenuButton cancel, paste, play;
};

PlayCodeDialog BuildPlayCodeDialog(World& world, Transform* parent);

}  // namespace index_scene
