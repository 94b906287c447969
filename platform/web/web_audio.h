// The game's sounds through Web Audio. Each clip is read from the packed
// resources and decoded once by the browser; voices are buffer sources with
// a gain each. The page's audio starts with the first touch or key, as
// browsers require.
#pragma once

#include "engine/audio.h"

namespace platform_web {

class WebAudioDevice : public engine::AudioDevice {
 public:
  int Play(const std::string& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  // Hold or release every sound while the page is hidden.
  void SetAllPaused(bool paused);
};

}  // namespace platform_web
