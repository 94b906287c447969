// Opening the audio output on a thread of its own: with no sound card, SDL
// spends about a tenth of a second failing (its device watcher is waited
// for), and a real device can be slow to open too; the window's first frame
// does not wait for either.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "platform/sdl/mixer_audio_device.h"

namespace platform_sdl {

class AudioOpening {
 public:
  // Start opening; opened runs on the opening thread when it is done.
  explicit AudioOpening(std::function<void()> opened);
  // Waits for the opening to end (and closes what it opened, if not taken).
  ~AudioOpening();
  AudioOpening(const AudioOpening&) = delete;
  AudioOpening& operator=(const AudioOpening&) = delete;

  // Return true once the opening has ended, with or without a device.
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Once done: the device (nullptr when there is none); the first call only.
  std::unique_ptr<MixerAudioDevice> Take();

 private:
  std::unique_ptr<MixerAudioDevice> device_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace platform_sdl
