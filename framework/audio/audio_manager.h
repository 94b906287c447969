#pragma once

#include <functional>
#include <string>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "framework/audio/audio.h"
#include "framework/manager_base.h"

namespace Quorvel {

// The framework's music and effect manager: one music source with fades and
// one effect source on a hidden object, playing the clips of AudioConfig.
class AudioManager : public ManagerBase<AudioManager> {
 public:
  static constexpr float DefaultFadeTime = 1.0f;
  enum class Type { BGM = 0, SE = 1 };

  // Runs only fades; it has no behaviour of its own.
  class AudioBehaviour : public engine::Component {};

  // Create the hidden object "~AudioManager" with its sources (and a
  // listener when the configuration asks for one).
  void OnInitialize() override;

  // Return the last value given to Mute.
  bool Mute() const { return mute; }
  // Mute or unmute both sources.
  void Mute(bool value);
  // Return the volume of the music or the effect source.
  float GetVolume(Type type) const;
  // Set the volume of the music or the effect source.
  void SetVolume(float volume, Type type);

  // Play a track unless it is the current one; cancels a running fade.
  void PlayBGM(Audio::BGM bgm);
  // Cancel a fade, stop and forget the track.
  void StopBGM();
  // Cancel a fade and pause the music.
  void PauseBGM();
  // Cancel a fade and carry on with the paused music.
  void ResumeBGM();
  // Stop the music, then play bgm.
  void ChangeBGM(Audio::BGM bgm);
  // Start bgm (again, even when current) at volume 0 and raise it to 1 over fadeTime.
  void PlayBGMWithFade(Audio::BGM bgm, float fadeTime = DefaultFadeTime, std::function<void()> onCompleted = {});
  // Lower the music from its volume toward 0 over fadeTime, then stop it.
  void StopBGMWithFade(float fadeTime = DefaultFadeTime, std::function<void()> onCompleted = {});
  // Fade the music out and bgm in: twice fadeTime in all.
  void ChangeBGMWithFade(Audio::BGM bgm, float fadeTime = DefaultFadeTime, std::function<void()> onCompleted = {});
  // Return the music source's clip (empty when none).
  const std::string& GetPlayingBGMClip() const;
  // Play an effect once, over any effects still sounding.
  void PlaySE(Audio::SE se);

  // The current track, -1 when none.
  int currentBGMIndex = -1;

 private:
  engine::Routine FadeIn(float fadeTime, std::function<void()> onCompleted, long serial);
  engine::Routine FadeOut(float fadeTime, std::function<void()> onCompleted, long serial);
  void StartFade(engine::Routine (AudioManager::*fade)(float, std::function<void()>, long), float fadeTime,
                 std::function<void()> onCompleted);
  void CancelFade();
  void FadeFinished(long serial);
  double Now() const;

  engine::AudioSource* bgmSource = nullptr;
  engine::AudioSource* seSource = nullptr;
  engine::GameObject* object = nullptr;
  AudioBehaviour* behaviour = nullptr;
  long executingFade = 0;  // routine id, 0 when no fade runs
  bool mute = false;
  long fadeSerial_ = 0;
  long finishedSerial_ = 0;
};

}  // namespace Quorvel
