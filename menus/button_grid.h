#pragma once

#include <string>

#include "engine/game_object.h"

namespace menus {

// Lays the children of a scroll list's content out in rows from the top,
// in child order, and tells the list how tall the content is.
class ButtonGrid : public engine::Component {
 public:
  int columns = 1;
  float stepX = 1, stepY = 1;  // distance between neighbouring centres
  float padding = 0.1f;        // above the first row and below the last

  // Arrange at once (new buttons would otherwise wait for the next frame).
  void Arrange();
  void Update() override { Arrange(); }
};

// Return the direct child of go named name, or nullptr.
engine::GameObject* Child(engine::GameObject* go, const std::string& name);

}  // namespace menus
