#pragma once

#include "engine/game_object.h"

namespace Quorvel {

// Sits in a scene that only hands over: when it starts, the home scene
// "Index" is loaded.
class ManagerSceneController : public engine::Component {
 public:
  void Start() override;
};

}  // namespace Quorvel
