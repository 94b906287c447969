// The dialogs of the "Game" scene, each a panel that drops in over the board.
#pragma once

#include "game/game_controller.h"
#include "game/hint_controller.h"
#include "scenes/game_scene_widgets.h"

namespace game_scene {

// The canvases the dialogs go on, from the lowest: the board's shade with the pause, rule,
// get-hints and clear dialogs; shadow2 with the dialogs over the clear dialog; shadow0 and
// the hint from a clear; shadow3 and the hint from a video. Each layer's shade dims all below.
struct DialogCanvases {
  Transform* base = nullptr;
  Transform* over = nullptr;
  Transform* hint0 = nullptr;
  Transform* hint = nullptr;
};

// Build every dialog, hidden, fill the controller's references and bind their buttons.
void BuildDialogs(World& world, const DialogCanvases& canvases, game::GameController& controller,
                  game::HintController& hints);

}  // namespace game_scene
