#pragma once

#include <functional>
#include <vector>

#include "engine/game_object.h"

namespace Quorvel {

// The back key of a scene: Escape on the desktop, the back button on a
// phone. It does nothing of its own; a scene that wants the back key adds
// what should happen to onBack. It takes the key as the screen does: only
// when no dialog or overlay above it takes it (engine/back_key.h).
class ReturnManager : public engine::Component {
 public:
  std::vector<std::function<void()>> onBack;

  // Become the screen's taker of the back key, which runs onBack in order.
  void Awake() override;
};

}  // namespace Quorvel
