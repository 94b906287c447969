#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "presentation/se_type.h"
#include "presentation/sound_setting.h"

namespace presentation {

// The game's sound: one music source and five effect sources on one object
// that survives scene loads, and the sound switch. Every screen calls the
// static operations.
class SoundController : public engine::Component {
 public:
  // Scene references: the home-screen track and the game tracks (clip paths).
  std::string bgmTop;
  std::vector<std::string> bgmGame;

  // Keeps the first sound object of the process and destroys later copies.
  void Awake() override;
  void OnDestroy() override;

  // Play the home track when isTop, else a uniformly random game track.
  static void PlayBGM(bool isTop);
  // Stop the music.
  static void StopBGM(bool isTop);
  // Play an effect from its start; throws std::out_of_range for an unknown type.
  static void PlaySE(SEtype type);
  // Stop an effect; throws std::out_of_range for an unknown type.
  static void StopSE(SEtype type);
  // Switch all six sources on or off, then store and save the switch (always).
  static void OnOff(bool on);
  // Apply the stored switch and return whether sound is on.
  static bool IsOn();
  // Mute the music while sound is on (a video plays over the game).
  static void pause();
  // Unmute the music while sound is on.
  static void resume();

  // Point the switch at where it is stored; nullptr returns to the player record.
  static void UseSetting(SoundSetting* setting);

  static inline bool isOn = true;
  static inline engine::AudioSource* bgm = nullptr;
  static inline std::string _bgmTop;
  static inline std::vector<std::string> _bgmGame;
  static inline std::array<engine::AudioSource*, 5> _seSources{};

 private:
  static SoundSetting& Setting();
  static void MuteAll(bool mute);
  static engine::AudioSource* EffectSource(SEtype type);

  static inline SoundController* live_ = nullptr;
  static inline SoundSetting* setting_ = nullptr;
};

}  // namespace presentation
