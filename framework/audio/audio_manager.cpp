/*
 * Plays music and effects through two sources on one hidden object that outlives the scenes, and
 * fades the music with routines run by that object's behaviour. OnInitialize has to come before
 * the other methods, which use the sources and the behaviour it creates. A new fade, or a change
 * to the track, cancels the running fade before it touches the music source, so two fades do not
 * drive the volume at once.
 */
#include "framework/audio/audio_manager.h"

#include "engine/world.h"
#include "framework/audio/audio_config.h"
#include "framework/audio/audio_listener.h"

namespace Quorvel {
namespace {

// Fades step every 1/30 s of real time.
constexpr float kFadeStep = 1.0f / 30.0f;
// The clock is a sum of fixed steps; its rounding must not cost a fade an
// extra step.
constexpr double kClockEpsilon = 1e-6;

// at() throws std::out_of_range when the configuration lists fewer clips than the enum has values.
const std::string& ClipOf(const AudioListConfig& list, int index) { return list.AudioList.at(index); }

}  // namespace

void AudioManager::OnInitialize() {
  engine::World& world = engine::World::Current();
  object = world.CreateObject("~AudioManager");
  world.DontDestroyOnLoad(object);
  behaviour = object->AddComponent<AudioBehaviour>();
  bgmSource = object->AddComponentWith<engine::AudioSource>([](engine::AudioSource& source) {
    source.loop = true;
    source.playOnAwake = false;
  });
  seSource = object->AddComponentWith<engine::AudioSource>(
      [](engine::AudioSource& source) { source.playOnAwake = false; });
  // Reading the configuration here makes a missing or malformed one throw during initialization
  // instead of at the first sound.
  if (AudioConfig::Instance().CreateAudioListener) object->AddComponent<AudioListener>();
}

void AudioManager::Mute(bool value) {
  bgmSource->SetMute(value);
  seSource->SetMute(value);
  mute = value;
}

float AudioManager::GetVolume(Type type) const { return type == Type::BGM ? bgmSource->volume : seSource->volume; }

void AudioManager::SetVolume(float volume, Type type) {
  (type == Type::BGM ? bgmSource : seSource)->SetVolume(volume);
}

void AudioManager::PlayBGM(Audio::BGM bgm) {
  if (static_cast<int>(bgm) == currentBGMIndex) return;
  currentBGMIndex = static_cast<int>(bgm);
  CancelFade();
  bgmSource->clip = ClipOf(AudioConfig::Instance().BGM, currentBGMIndex);
  bgmSource->Play();
}

void AudioManager::StopBGM() {
  CancelFade();
  bgmSource->Stop();
  bgmSource->clip.clear();
  // -1 matches no track, so a later PlayBGM of the same track is not turned away as already
  // current; ChangeBGM relies on this.
  currentBGMIndex = -1;
}

void AudioManager::PauseBGM() {
  CancelFade();
  bgmSource->Pause();
}

void AudioManager::ResumeBGM() {
  CancelFade();
  bgmSource->UnPause();
}

void AudioManager::ChangeBGM(Audio::BGM bgm) {
  StopBGM();
  PlayBGM(bgm);
}

void AudioManager::PlayBGMWithFade(Audio::BGM bgm, float fadeTime, std::function<void()> onCompleted) {
  currentBGMIndex = static_cast<int>(bgm);
  CancelFade();
  bgmSource->clip = ClipOf(AudioConfig::Instance().BGM, currentBGMIndex);
  bgmSource->SetVolume(0.0f);
  bgmSource->Play();
  StartFade(&AudioManager::FadeIn, fadeTime, std::move(onCompleted));
}

void AudioManager::StopBGMWithFade(float fadeTime, std::function<void()> onCompleted) {
  CancelFade();
  StartFade(&AudioManager::FadeOut, fadeTime, std::move(onCompleted));
}

void AudioManager::ChangeBGMWithFade(Audio::BGM bgm, float fadeTime, std::function<void()> onCompleted) {
  // The second fade starts from the first one's completion, so cancelling the fade-out also drops
  // the fade-in and the caller's onCompleted.
  StopBGMWithFade(fadeTime, [this, bgm, fadeTime, onCompleted] { PlayBGMWithFade(bgm, fadeTime, onCompleted); });
}

const std::string& AudioManager::GetPlayingBGMClip() const { return bgmSource->clip; }

void AudioManager::PlaySE(Audio::SE se) {
  seSource->PlayOneShot(ClipOf(AudioConfig::Instance().SE, static_cast<int>(se)));
}

engine::Routine AudioManager::FadeIn(float fadeTime, std::function<void()> onCompleted, long serial) {
  const double start = Now();
  // With a fadeTime of 1 the volume is 0 at the start and 0.5 after half a second. A fadeTime of 0
  // skips the loop, so nothing is divided by it and the fade ends without waiting.
  while (Now() + kClockEpsilon < start + fadeTime) {
    bgmSource->SetVolume(static_cast<float>((Now() - start) / fadeTime));
    co_await engine::WaitForSecondsRealtime{kFadeStep};
  }
  bgmSource->SetVolume(1.0f);
  // Comes before onCompleted, which may start another fade: clearing executingFade afterwards
  // would lose that fade's id.
  FadeFinished(serial);
  if (onCompleted) onCompleted();
}

engine::Routine AudioManager::FadeOut(float fadeTime, std::function<void()> onCompleted, long serial) {
  const double start = Now();
  // Starts from the present volume, not from 1: a fade-out that interrupts a fade-in at 0.4 is at
  // 0.2 halfway through.
  const float from = bgmSource->volume;
  while (Now() + kClockEpsilon < start + fadeTime) {
    bgmSource->SetVolume(static_cast<float>(from * (1.0 - (Now() - start) / fadeTime)));
    co_await engine::WaitForSecondsRealtime{kFadeStep};
  }
  currentBGMIndex = -1;
  bgmSource->Stop();
  FadeFinished(serial);
  if (onCompleted) onCompleted();
}

void AudioManager::StartFade(engine::Routine (AudioManager::*fade)(float, std::function<void()>, long),
                             float fadeTime, std::function<void()> onCompleted) {
  // The fade is given a serial because its routine id is known only when StartRoutine returns, and
  // a fade with no length has ended by then.
  const long serial = ++fadeSerial_;
  const long id = behaviour->StartRoutine((this->*fade)(fadeTime, std::move(onCompleted), serial));
  // A fade that ended at once (no fade time) may already have started the
  // next one from its completion; only a fade still running is the current one.
  if (finishedSerial_ != serial) executingFade = id;
}

void AudioManager::CancelFade() {
  // A fade stopped here does not reach its end, so its onCompleted is not called and the volume
  // stays where the last step left it.
  if (executingFade) behaviour->StopRoutine(executingFade);
  executingFade = 0;
}

void AudioManager::FadeFinished(long serial) {
  finishedSerial_ = serial;
  executingFade = 0;
}

double AudioManager::Now() const { return behaviour->world().clock.time(); }

}  // namespace Quorvel
