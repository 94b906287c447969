// The game's sounds through SDL_mixer. Every clip is loaded whole and played
// on a mixer channel, so music tracks can cross-fade like effects do.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace platform_sdl {

class MixerAudioDevice : public engine::AudioDevice {
 public:
  static constexpr int kChannels = 32;

  // Open the audio output; nullptr (and one line in the log) when there is
  // none, and the game stays silent.
  static std::unique_ptr<MixerAudioDevice> Open();
  ~MixerAudioDevice() override;

  // Start clip, a resource path (".wav" or ".ogg" may be left off); 0 when
  // it cannot be found or decoded, or every channel is busy.
  int Play(const std::string& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  // Hold or release every sound while the application is in the background;
  // voices the game paused itself stay paused.
  void SetAllPaused(bool paused);

 private:
  MixerAudioDevice() = default;
  Mix_Chunk* Load(const std::string& clip);
  // The channel a voice plays on, or -1 once it has finished or was replaced.
  int ChannelOf(int voice) const;

  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: could not be loaded
  std::vector<int> owner_ = std::vector<int>(kChannels, 0);  // voice per channel
  std::set<int> pausedByGame_;
  bool allPaused_ = false;
  int nextVoice_ = 1;
};

}  // namespace platform_sdl
