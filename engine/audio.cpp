/*
 * Holds a device that only keeps records and the component that drives whichever device the world
 * has. An AudioSource remembers the id of one current voice, with 0 for none, and its other calls
 * act on that voice. One-shots are started without keeping their id, so Stop, Pause and SetMute do
 * not reach them.
 */
#include "engine/audio.h"

#include "engine/world.h"

namespace engine {

int RecordingAudioDevice::Play(const std::string& clip, bool loop, float volume) {
  // Ids start at 1 and count up, which leaves 0 free as the "no voice" value of AudioSource.
  const int id = next_++;
  voices_[id] = {clip, loop, volume};
  history_.push_back({"play", clip, loop, volume});
  return id;
}

void RecordingAudioDevice::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  history_.push_back({"stop", it->second.clip, it->second.loop, it->second.volume});
  voices_.erase(it);
}

void RecordingAudioDevice::SetPaused(int voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

// Voices here do not end by themselves: even a clip without loop counts as playing until Stop.
bool RecordingAudioDevice::IsPlaying(int voice) const { return voices_.count(voice) != 0; }

float RecordingAudioDevice::VolumeOf(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

void AudioSource::Awake() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play() {
  // Stopping comes before the empty check, so Play with no clip still silences the source.
  Stop();
  if (clip.empty()) return;
  voice_ = world().audio().Play(clip, loop, EffectiveVolume());
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  if (oneShotClip.empty()) return;
  world().audio().Play(oneShotClip, false, EffectiveVolume() * volumeScale);
}

void AudioSource::Stop() {
  if (voice_) world().audio().Stop(voice_);
  voice_ = 0;
}

void AudioSource::Pause() {
  if (voice_) world().audio().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (voice_) world().audio().SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const { return voice_ && world().audio().IsPlaying(voice_); }

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_) world().audio().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (voice_) world().audio().SetVolume(voice_, EffectiveVolume());
}

}  // namespace engine
