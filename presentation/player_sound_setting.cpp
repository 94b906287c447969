/*
 * Both methods use the shared player record directly; SaveSoundOn changes it before Save, so the
 * new value is stored.
 */
#include "presentation/player_sound_setting.h"

#include "progress/save_controller.h"

namespace presentation {

bool PlayerSoundSetting::isSoundOn() const { return progress::SaveController::player.isSoundOn; }

void PlayerSoundSetting::SaveSoundOn(bool isSoundOn) {
  progress::SaveController::player.isSoundOn = isSoundOn;
  progress::SaveController::Save();
}

}  // namespace presentation
