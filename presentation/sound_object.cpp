/*
 * Builds the sound object with the children first and the controller last, because
 * SoundController::Awake finds the sources by the names "BGM" and "SE" plus a number.
 */
#include "presentation/sound_object.h"

#include <string>

#include "engine/audio.h"
#include "presentation/sound_controller.h"

namespace presentation {

engine::GameObject* CreateSoundObject(engine::World& world) {
  engine::GameObject* sound = world.CreateObject("Sound");
  world.CreateObject("BGM", &sound->transform)->AddComponentWith<engine::AudioSource>([](engine::AudioSource& music) {
    music.loop = true;
  });
  for (size_t i = 0; i < kEffectClips.size(); ++i) {
    world.CreateObject("SE" + std::to_string(i), &sound->transform)
        ->AddComponentWith<engine::AudioSource>([i](engine::AudioSource& effect) { effect.clip = kEffectClips[i]; });
  }
  // Awake copies the clip paths into static fields, so they have to be set before it runs.
  sound->AddComponentWith<SoundController>([](SoundController& controller) {
    controller.bgmTop = kTopMusicClip;
    controller.bgmGame.assign(kGameMusicClips.begin(), kGameMusicClips.end());
  });
  return sound;
}

}  // namespace presentation
