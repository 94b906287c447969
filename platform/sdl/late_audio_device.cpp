/*
 * Gives the game voice numbers of its own and maps them to the real device's voices, so a number
 * handed out before Attach still works after it. Until then Play only records loops, and the
 * setters change the record. Attach starts what was recorded, and later calls are passed on
 * through the map.
 */
#include "platform/sdl/late_audio_device.h"

namespace platform_sdl {

void LateAudioDevice::Attach(engine::AudioDevice* device) {
  attached_ = true;
  device_ = device;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    v.real = device_ ? device_->Play(v.clip, true, v.volume) : 0;
    // A real voice of 0 stands for none: without a device, or when the loop does not start, the
    // entry goes and later calls with its number do nothing.
    if (v.real == 0) {
      it = voices_.erase(it);
      continue;
    }
    // Play cannot start a loop paused, so one paused while waiting is started and then paused at
    // once.
    if (v.paused) device_->SetPaused(v.real, true);
    ++it;
  }
}

int LateAudioDevice::Play(const std::string& clip, bool loop, float volume) {
  if (attached_) {
    const int real = device_ ? device_->Play(clip, loop, volume) : 0;
    if (real == 0) return 0;
    voices_[next_] = {clip, volume, false, real};
    return next_++;
  }
  // An effect would come late; only a loop is still wanted when the device opens.
  if (!loop) return 0;
  voices_[next_] = {clip, volume, false, 0};
  return next_++;
}

void LateAudioDevice::Stop(int voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (device_ && it->second.real) device_->Stop(it->second.real);
  voices_.erase(it);
}

void LateAudioDevice::SetPaused(int voice, bool paused) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.paused = paused;
  if (device_ && it->second.real) device_->SetPaused(it->second.real, paused);
}

void LateAudioDevice::SetVolume(int voice, float volume) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  if (device_ && it->second.real) device_->SetVolume(it->second.real, volume);
}

bool LateAudioDevice::IsPlaying(int voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  // A loop waiting for the device counts as sounding.
  if (!attached_) return true;
  return device_ && it->second.real && device_->IsPlaying(it->second.real);
}

}  // namespace platform_sdl
