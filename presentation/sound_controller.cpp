/*
 * Keeps one music source and the effect sources in static pointers, so that the static calls reach
 * them without an instance. Awake fills the pointers from the children of the first sound object
 * and OnDestroy clears them; playing, stopping and muting skip a null pointer. The switch works by
 * muting, not by stopping, and isOn records what the sources were last told.
 */
#include "presentation/sound_controller.h"

#include <stdexcept>

#include "engine/random.h"
#include "engine/world.h"
#include "presentation/player_sound_setting.h"

namespace presentation {
namespace {

engine::AudioSource* SourceOfChild(engine::Transform& parent, const std::string& name) {
  for (engine::Transform* child : parent.children())
    if (child->gameObject()->name == name) return child->gameObject()->GetComponent<engine::AudioSource>();
  return nullptr;
}

}  // namespace

void SoundController::Awake() {
  // CreateSoundObject names its object "Sound" and only the survivor is renamed below, so a hit
  // here is an earlier one.
  engine::GameObject* existing = world().Find("SoundController");
  if (existing && existing != gameObject()) {
    world().Destroy(gameObject());
    return;
  }
  gameObject()->name = "SoundController";
  world().DontDestroyOnLoad(gameObject());
  live_ = this;
  bgm = SourceOfChild(transform(), "BGM");
  _bgmTop = bgmTop;
  _bgmGame = bgmGame;
  for (size_t i = 0; i < _seSources.size(); ++i) _seSources[i] = SourceOfChild(transform(), "SE" + std::to_string(i));
}

void SoundController::OnDestroy() {
  // A discarded copy is destroyed too and must not clear the survivor's pointers.
  if (live_ != this) return;
  // The sources go with this object; nothing may reach them afterwards.
  live_ = nullptr;
  bgm = nullptr;
  _seSources.fill(nullptr);
}

void SoundController::PlayBGM(bool isTop) {
  if (!bgm) return;
  if (isTop) {
    bgm->clip = _bgmTop;
  } else {
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(_bgmGame.size()));
    bgm->clip = _bgmGame.at(pick);
  }
  bgm->Play();
}

void SoundController::StopBGM(bool) {
  if (bgm) bgm->Stop();
}

void SoundController::PlaySE(SEtype type) {
  if (engine::AudioSource* source = EffectSource(type)) source->Play();
}

void SoundController::StopSE(SEtype type) {
  if (engine::AudioSource* source = EffectSource(type)) source->Stop();
}

void SoundController::OnOff(bool on) {
  // Only a change touches the sources, so a repeated "on" does not undo the mute set by pause.
  if (on && !isOn) {
    MuteAll(false);
    isOn = true;
  } else if (!on && isOn) {
    MuteAll(true);
    isOn = false;
  }
  Setting().SaveSoundOn(isOn);
}

bool SoundController::IsOn() {
  // Goes through OnOff, so asking also saves the setting again.
  OnOff(Setting().isSoundOn());
  return isOn;
}

void SoundController::pause() {
  if (IsOn() && bgm) bgm->SetMute(true);
}

void SoundController::resume() {
  // While the switch is off the music stays muted here.
  if (IsOn() && bgm) bgm->SetMute(false);
}

void SoundController::UseSetting(SoundSetting* setting) { setting_ = setting; }

SoundSetting& SoundController::Setting() {
  static PlayerSoundSetting playerRecord;
  return setting_ ? *setting_ : playerRecord;
}

void SoundController::MuteAll(bool mute) {
  if (bgm) bgm->SetMute(mute);
  for (engine::AudioSource* source : _seSources)
    if (source) source->SetMute(mute);
}

engine::AudioSource* SoundController::EffectSource(SEtype type) {
  const auto index = static_cast<size_t>(type);
  // A negative value turns into a huge index, so this one test covers both ends.
  if (index >= _seSources.size())
    throw std::out_of_range("no sound effect number " + std::to_string(static_cast<int>(type)));
  return _seSources[index];
}

}  // namespace presentation
