// The maker on the home screen: a panel over the home view with the equation field, the
// operation and count choices, the check's line, the answers to pick from, save and undo.
#pragma once

#include <array>

#include "menus/maker_controller.h"
#include "scenes/index_scene_widgets.h"

namespace index_scene {

struct MakerPanel {
  GameObject* panel = nullptr;
  MenuButton field, answerField;  // where typing goes: the start, or an answer laid by hand
  engine::Text* status = nullptr;
  engine::Text* notice = nullptr;
  std::array<MenuButton, 3> operations;  // move, add, remove
  std::array<MenuButton, 3> counts;      // 1, 2, 3
  std::array<MenuButton, menus::MakerController::kShownAnswers> answers;
  MenuButton save, undo, back;
};

MakerPanel BuildMakerPanel(World& world, Transform* parent);
// Hand the panel's parts to the controller and bind its buttons.
void ConnectMakerPanel(const MakerPanel& p, menus::MakerController& c);

}  // namespace index_scene
