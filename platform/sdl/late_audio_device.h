// The audio device the game plays on while the real one is still opening,
// on a thread of its own (AudioOpening), so a slow or missing sound card
// never holds up the first frame. A loop started before the device is there
// (the music) starts on it when it comes, as it stands then (volume,
// paused); an effect started before is not heard.
#pragma once

#include <map>
#include <string>

#include "engine/audio.h"

namespace platform_sdl {

class LateAudioDevice : public engine::AudioDevice {
 public:
  // Play on device from now on; nullptr: there is none, stay silent.
  void Attach(engine::AudioDevice* device);
  bool attached() const { return attached_; }

  int Play(const std::string& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  struct Voice {
    std::string clip;
    float volume = 1;
    bool paused = false;
    int real = 0;  // the device's voice, once attached
  };
  bool attached_ = false;
  engine::AudioDevice* device_ = nullptr;
  // Before the device: the loops waiting for it. After: the game's voices on it.
  std::map<int, Voice> voices_;
  int next_ = 1;
};

}  // namespace platform_sdl
