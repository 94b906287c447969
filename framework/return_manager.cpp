#include "framework/return_manager.h"

#include "engine/world.h"

namespace Quorvel {

void ReturnManager::Update() {
  if (!world().input.GetKeyDown("escape")) return;
  for (const auto& action : std::vector(onBack)) action();
}

}  // namespace Quorvel
