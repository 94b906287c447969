// "My puzzles" on the home screen: a scrolling list over the home view with a header and a way
// back, the rows the shelf controller asks for, and its two dialogs (delete, rename).
#pragma once

#include "menus/shelf_controller.h"
#include "scenes/index_scene_widgets.h"

namespace index_scene {

struct ShelfPanel {
  GameObject* panel = nullptr;
  Transform* content = nullptr;
  engine::Text* notice = nullptr;
  MenuButton back;
};

struct ShelfDialogs {
  GameObject* remove = nullptr;
  engine::Text* removeMessage = nullptr;
  MenuButton removeYes, removeNo;
  GameObject* rename = nullptr;
  engine::Text* renameField = nullptr;
  MenuButton renameOk, renameCancel;
};

ShelfPanel BuildShelfPanel(World& world, Transform* parent);
ShelfDialogs BuildShelfDialogs(World& world, Transform* dialogLayer);
// One row of the list: the puzzle's name and details over its four buttons.
menus::ShelfController::Row MakeShelfRow(World& world, Transform* content, int index);

}  // namespace index_scene
