#pragma once

#include "presentation/sound_setting.h"

namespace presentation {

// The sound switch as the player record keeps it: read from the record,
// written to it and saved with it.
class PlayerSoundSetting : public SoundSetting {
 public:
  bool isSoundOn() const override;
  void SaveSoundOn(bool isSoundOn) override;
};

}  // namespace presentation
