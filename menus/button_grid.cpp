/*
 * Finds children by name and places a grid's children in rows centred on its own x. Arrange counts
 * the children it places, then sizes the enclosing scroll list from that count.
 */
#include "menus/button_grid.h"

#include "engine/ui.h"

namespace menus {

engine::GameObject* Child(engine::GameObject* go, const std::string& name) {
  for (engine::Transform* child : go->transform.children())
    if (child->gameObject()->name == name) return child->gameObject();
  return nullptr;
}

void ButtonGrid::Arrange() {
  engine::Transform* parent = transform().parent();
  auto* list = parent ? parent->gameObject()->GetComponent<engine::ScrollList>() : nullptr;
  const float top = list ? list->viewportHeight / 2 : 0;
  int index = 0;
  for (engine::Transform* child : transform().children()) {
    // A destroyed child still listed takes no cell, so the later ones close up.
    if (child->gameObject()->destroyed()) continue;
    const int row = index / columns, column = index % columns;
    // With 3 columns the centres fall at -1, 0 and 1 times stepX.
    child->localPosition.x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * stepX;
    child->localPosition.y = top - padding - stepY / 2 - static_cast<float>(row) * stepY;
    ++index;
  }
  if (list) {
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = (index + columns - 1) / columns;
    list->contentHeight = static_cast<float>(rows) * stepY + 2 * padding;
  }
}

}  // namespace menus
