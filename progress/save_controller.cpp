/*
 * Moves the player record between memory and the "player" entry of the save store.
 */
#include "progress/save_controller.h"

#include "progress/save_data.h"

namespace progress {

void SaveController::Awake() { player = SaveData::GetClass<Player>("player", Player{}); }

void SaveController::Save() {
  SaveData::SetClass("player", player);
  SaveData::Save();
}

}  // namespace progress
