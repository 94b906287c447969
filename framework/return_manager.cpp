/*
 * Reads onBack at each key press, so actions added after Awake run too.
 */
#include "framework/return_manager.h"

#include "engine/back_key.h"

namespace Quorvel {

void ReturnManager::Awake() {
  engine::BackKeyTaker::Add(gameObject(), engine::BackKeyLayer::Screen, [this] {
    // Loops over a copy, so an action may change onBack.
    for (const auto& action : std::vector(onBack)) action();
  });
}

}  // namespace Quorvel
