/*
 * A worker thread fills device_, then raises done_; Take and the destructor join it before they
 * touch device_.
 */
#include "platform/sdl/audio_opening.h"

#include <utility>

namespace platform_sdl {

AudioOpening::AudioOpening(std::function<void()> opened)
    : thread_([this, opened = std::move(opened)] {
        device_ = MixerAudioDevice::Open();
        done_.store(true, std::memory_order_release);
        if (opened) opened();
      }) {}

AudioOpening::~AudioOpening() {
  if (thread_.joinable()) thread_.join();
  device_.reset();
}

std::unique_ptr<MixerAudioDevice> AudioOpening::Take() {
  if (!done()) return nullptr;
  // done_ is set before opened runs, so this join may still wait for that callback.
  if (thread_.joinable()) thread_.join();
  return std::move(device_);
}

}  // namespace platform_sdl
