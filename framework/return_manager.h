#pragma once

#include <functional>
#include <vector>

#include "engine/game_object.h"

namespace Quorvel {

// The back key of a scene: Escape on the desktop, the back button on a
// phone. It does nothing of its own; a scene that wants the back key adds
// what should happen to onBack.
class ReturnManager : public engine::Component {
 public:
  std::vector<std::function<void()>> onBack;

  // Run onBack in order on a frame when the back key went down.
  void Update() override;
};

}  // namespace Quorvel
