// The maker on the home screen: a panel over the home view with the form choice, the equation
// field or the board of faint slots with its size, the operation and count choices, the
// check's line, the answers to pick from, save and undo.
#pragma once

#include <array>

#include "menus/maker_controller.h"
#include "scenes/index_scene_widgets.h"

namespace index_scene {

// A value with a button each side to lower and raise it.
struct Stepper {
  GameObject* go = nullptr;
  MenuButton less, more;
  engine::Text* value = nullptr;
};

struct MakerPanel {
  GameObject* panel = nullptr;
  std::array<MenuButton, menus::MakerController::kForms.size()> forms;
  GameObject* equationNote = nullptr;
  MenuButton field, answerField;  // where typing goes: the start, or an answer laid by hand
  std::array<Stepper, 4> measures;  // width, height, shapes, digits (MakerController::Measure)
  menus::MakerBoard* board = nullptr;
  std::array<MenuButton, 2> figures;  // what taps lay: the start, the answer
  engine::Text* status = nullptr;
  engine::Text* notice = nullptr;
  std::array<MenuButton, 3> operations;  // move, add, remove
  std::array<MenuButton, 3> counts;      // 1, 2, 3
  std::array<MenuButton, menus::MakerController::kShownAnswers> answers;      // the equation's
  std::array<MenuButton, menus::MakerController::kShownAnswers> boardAnswers; // the other forms'
  MenuButton save, undo, back;
};

MakerPanel BuildMakerPanel(World& world, Transform* parent);
// Hand the panel's parts to the controller and bind its buttons.
void ConnectMakerPanel(const MakerPanel& p, menus::MakerController& c);

}  // namespace index_scene
