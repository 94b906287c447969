#include "progress/save_controller.h"

#include "progress/save_data.h"

namespace progress {

namespace {

constexpr const char* kHeldHintKey = "heldHint";

}  // namespace

void SaveController::Awake() {
  player = SaveData::GetClass<Player>("player", Player{});
  // The last run ended while a clear's hint was held back behind its dialog.
  if (SaveData::ContainsKey(kHeldHintKey)) {
    GiveHeldHint();
    Save();
  }
}

void SaveController::HoldHint() { SaveData::SetInt(kHeldHintKey, 1); }

void SaveController::GiveHeldHint() {
  player.hints += 1;
  SaveData::Remove(kHeldHintKey);
}

void SaveController::Save() {
  SaveData::SetClass("player", player);
  SaveData::Save();
}

}  // namespace progress
